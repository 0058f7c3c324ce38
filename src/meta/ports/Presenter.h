#pragma once

#include <memory>
#include <string>

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "engine/base/Services.h"
#include "messages/Messages.h"

namespace vantel {

class DuelState;
class EventState;
class EventThresholdState;
class LocationModel;
class Window;

/// The port to the windows that the managers open. Each `Show...` pushes its window and sets it up, at once: the
/// managers do the queueing.
class Presenter {
public:
    static Presenter& Current() { return Services::Get<Presenter>(); }

    virtual ~Presenter() = default;

    virtual void ShowLevelUp(const LevelUpInfo& info) = 0;
    virtual void ShowLocationUnlocked(std::shared_ptr<LocationModel> location) = 0;
    virtual void ShowRateUs(bool newRateUs) = 0;
    virtual void ShowNoCurrency(bool showGoToShopButton, Currency lacking) = 0;

    /// The reward pop-up, still empty.
    virtual Ref<Window> PushRewardPopup() = 0;
    /// Has that pop-up wait for what was bought in the preview, which may be gone by now.
    virtual void SetUpAwaitingReward(Ref<Window> popup, Ref<Window> preview) = 0;
    virtual void SetUpReward(Ref<Window> popup, const GrantedItemPackInfo& reward) = 0;
    void ShowReward(const GrantedItemPackInfo& reward) { SetUpReward(PushRewardPopup(), reward); }

    virtual void ShowDuelPreySelection(std::shared_ptr<DuelState> duel) = 0;
    virtual void ShowDuel(std::shared_ptr<DuelState> duel) = 0;
    virtual void ShowDuelSummary(std::shared_ptr<DuelState> duel) = 0;

    virtual void ShowChampionshipProgress(int position) = 0;
    /// Ends a championship, or with a banner and a name an event that has a ranking.
    virtual void ShowChampionshipReward(int place, int score, const GrantedItemPackInfo& reward,
                                        AssetBundleEntry banner, const std::string& eventNameId) = 0;
    virtual void ShowEventSoloEnd(AssetBundleEntry banner, const std::string& eventNameId,
                                  const GrantedItemPackInfo& reward, int score) = 0;
    virtual void ShowEventReward(std::shared_ptr<EventState> event, std::shared_ptr<EventThresholdState> threshold,
                                 const GrantedItemPackInfo& reward) = 0;
    /// Whether the top window is the event window, showing this event.
    virtual bool IsEventWindowOnTop(const std::string& eventId) const = 0;
};

}  // namespace vantel
