#pragma once

#include "meta/events/EventTabState.h"
#include "meta/events/EventThresholdState.h"
#include "meta/player/AmountModels.h"
#include "meta/shop/ShopItemInfoState.h"

namespace vantel {

enum class EventPhase { STARTED, FINISHED };

/// A running event with the player's progress in it. Its deadlines are those of its first message. A change of a group,
/// a task or a threshold is a change of the event.
class EventState : public UpdatableState<EventState> {
public:
    static constexpr const char* showAnimationPrefix = "Event_Show_Unlock_Anim_";

    /// Throws if the content lacks the event, or the message some of its task groups.
    explicit EventState(const EventInfo& info);

    const std::string& Id() const { return contentModel->id; }
    /// This and the description are text ids.
    const std::string& Name() const { return contentModel->nameId; }
    const std::string& Description() const { return contentModel->descriptionId; }
    int Order() const { return contentModel->order; }
    const AssetBundleEntry& MainscreenIcon() const { return contentModel->mainscreenIcon; }
    const AssetBundleEntry& ListIcon() const { return contentModel->listIcon; }
    const AssetBundleEntry& BackgroundImage() const { return contentModel->backgroundImage; }
    const AssetBundleEntry& RewardBanner() const { return contentModel->rewardBanner; }
    const std::vector<RankingRewardItem>& RankingRewards() const { return contentModel->rankingRewards; }
    bool HasRanking() const { return contentModel->hasRanking && !contentModel->singlePlayer; }
    int SecondsUntilEnd() const;

    /// The first that is not obtained, and the last that is; null if there is none.
    std::shared_ptr<EventThresholdState> NextThreshold() const;
    std::shared_ptr<EventThresholdState> PreviousThreshold() const;

    void UpdateTimers();
    void SetOffers(const EventInfo& info);
    void OnShopItemPurchased(const std::string& offerId);

    // The news since the player last looked, which is kept on the device.
    bool ShowAnimation() const;
    void SetShowAnimation(bool value) const;
    int LastOpenTaskProgress() const;
    void SetLastOpenTaskProgress(int value) const;
    void ResetCompletedTaskAnimation();
    /// Sets `completedTasks` from the stored count.
    void RefreshIndicator();

    const std::shared_ptr<const EventContentModel> contentModel;
    const UtcTime endTime;
    StateField<EventPhase> phase;
    StateField<int> playerScore;
    /// Stored on the device.
    StateField<bool> wasSeen;
    /// Never null. An offer that is bought out leaves it with `onEventOfferPurchased` alone.
    StateField<std::shared_ptr<ShopItemInfoState::Table>> offers;
    /// Both in the content's order.
    std::vector<std::shared_ptr<EventThresholdState>> thresholds;
    std::vector<std::shared_ptr<EventTabState>> tabs;
    const std::shared_ptr<NotificationAmountModel> completedTasks = std::make_shared<NotificationAmountModel>();

    Event<EventThresholdState&> onThresholdReached;
    Event<EventTabState&> onTabUnlocked;
    Event<EventTabState&> onTabFinished;
    Event<const std::string&> onEventOfferPurchased;

private:
    void AddThreshold(std::shared_ptr<EventThresholdState> threshold);
    void AddTab(std::shared_ptr<EventTabState> tab);
    void StoreWasSeen();
    void UpdateEventPhase();
    void UpdateScore();
    void OnTaskProgress(EventTaskState& task);
    void OnTaskCompleted(EventTaskState& task);
    void CountNews();

    VANTEL_STATE(EventState, phase, playerScore, wasSeen, offers);
};

}  // namespace vantel
