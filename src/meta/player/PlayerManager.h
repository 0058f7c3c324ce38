#pragma once

#include "core/Manager.h"
#include "meta/player/PlayerModel.h"
#include "meta/world/WorldModels.h"
#include "net/session/MessageListener.h"

namespace vantel {

/// Owns the local player's model and the models of the world, and queues the pop-ups that follow a level-up.
class PlayerManager : public Manager {
public:
    const std::shared_ptr<PlayerModel>& Model() const { return model; }
    WorldModels& World() { return world; }
    int64_t PlayerId() const { return model->PublicInfo()->playerId; }
    bool IsMe(int64_t playerId) const { return playerId == PlayerId(); }

    void OnLoginReply(const LoginReply& reply);
    void SetLevelInfo(const PlayerLevelInfo& info);

    bool NameChangeAvailable() const { return nameChangeAvailable; }
    void ChangeName(const std::string& name);

    /// How often the game has been started on this device.
    static int Session();
    static void SetSession(int count);

    void GoToStore() const;
    void GoToRateUs() const { GoToStore(); }

private:
    void OnCreate() override;
    void OnContentLoaded(const LoginReply& reply);
    void FillBackpack(const LoginReply& reply);
    void SetBalances(const LoginReply& reply);
    std::shared_ptr<LureModel> StartingLure(const std::string& equippedId) const;
    void OnLevelInfo(const PlayerLevelInfo& info);
    void OnLevelup(const LevelUpInfo& info);
    void OnLocationUnlocked(const LocationUnlockedInfo& info);
    void QueueLocationUnlocked(const std::string& locationId);
    void CheckIfCanShowRateUs(int level);

    const std::shared_ptr<PlayerModel> model = std::make_shared<PlayerModel>();
    WorldModels world;
    bool nameChangeAvailable = false;
    bool canShowRater = false;
    MessageListener<LevelUpInfo> levelUpListener;
    MessageListener<PlayerLevelInfo> levelInfoListener;
    MessageListener<LocationUnlockedInfo> locationUnlockedListener;

    /// The game's page in the store.
    std::string storeLink;

    VANTEL_FIELDS(PlayerManager, Manager, storeLink);
};

}  // namespace vantel
