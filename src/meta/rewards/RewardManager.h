#pragma once

#include "core/Manager.h"
#include "meta/rewards/BoosterModel.h"
#include "meta/rewards/DuelBoosterModel.h"
#include "meta/rewards/FreeBoostersModel.h"
#include "meta/rewards/ShellBoostersModel.h"
#include "net/session/MessageListener.h"

namespace vantel {

/// Everything that the player opens: granted packs, and the duel, free and shell boosters.
class RewardManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);

    /// Null for an unknown id.
    std::shared_ptr<BoosterModel> GetBoosterModel(const std::string& id) const;
    /// Tells the server that the player has taken the pack.
    static void ClaimReward(const GrantedItemPackInfo& reward,
                            const std::vector<ClaimGrantedItemPackRequest::UpgradeInfo>& upgrades = {});

    /// In the order received.
    const std::vector<std::shared_ptr<DuelBoosterModel>>& DuelBoosterModels() const { return duelBoosterModels; }
    void AddDuelBoosterModel(const DuelBoosterInfo& info);
    bool IsDuelBoosterOpening() const;
    /// The caller also calls the model's `StartOpen`.
    static void SendStartOpenDuelBooster(int duelBoosterId);
    /// Drops the booster at once and shows its reward on the reply. With `isForce` the caller has charged the price.
    void ClaimDuelBoosterRequest(int duelBoosterId, bool isForce);

    /// Both are null until the content has loaded.
    const std::shared_ptr<vantel::FreeBoostersModel>& FreeBoostersModel() const { return freeBoosters; }
    const std::shared_ptr<vantel::ShellBoostersModel>& ShellBoostersModel() const { return shellBoosters; }
    void ClaimFreeBoosterRequest();
    void ClaimShellBoosterRequest();

    /// A duel booster was won.
    Event<> newDuelPack;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnContentLoaded(const LoginReply& reply);
    bool TryAddDuelBooster(const DuelBoosterInfo& info);
    void NoteAnnounced(const GrantedItemPackInfo& reward);
    void OnChampionshipClaimedNotice(const ChampionshipClaimedNotice& notice);
    void OnEventClaimed(const EventClaimedInfo& info);
    void OnThresholdClaimed(const EventThresholdClaimedInfo& info);

    std::vector<std::shared_ptr<BoosterModel>> boosters;
    std::vector<std::shared_ptr<DuelBoosterModel>> duelBoosterModels;
    std::shared_ptr<vantel::FreeBoostersModel> freeBoosters;
    std::shared_ptr<vantel::ShellBoostersModel> shellBoosters;
    /// Packs that a push has already announced, and that the login reply must not show again.
    std::vector<GrantedItemPackInfo> packToRemove;

    MessageListener<ChampionshipClaimedNotice> championshipClaimedListener;
    MessageListener<LevelUpInfo> levelUpListener;
    MessageListener<LocationUnlockedInfo> locationUnlockedListener;
    MessageListener<EventClaimedInfo> eventClaimedListener;
    MessageListener<EventThresholdClaimedInfo> thresholdClaimedListener;

    VANTEL_FIELDS(RewardManager, Manager);
};

}  // namespace vantel
