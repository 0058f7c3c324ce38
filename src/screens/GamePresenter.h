/*
 * Implements the Presenter port with real windows, so that code in the managers can ask for a
 * screen without including any window class. Calls arrive through the base class, and the windows
 * named in the implementation stay out of this header.
 */
#pragma once

#include "meta/ports/Presenter.h"

namespace vantel {

/// Opens the game's windows for the managers.
class GamePresenter final : public Presenter {
public:
    void ShowLevelUp(const LevelUpInfo& info) override;
    void ShowLocationUnlocked(std::shared_ptr<LocationModel> location) override;
    void ShowRateUs(bool newRateUs) override;
    void ShowNoCurrency(bool showGoToShopButton, Currency lacking) override;
    // Opening and filling are separate so that the popup can be on screen while the reward is
    // still awaited.
    Ref<Window> PushRewardPopup() override;
    void SetUpAwaitingReward(Ref<Window> popup, Ref<Window> preview) override;
    void SetUpReward(Ref<Window> popup, const GrantedItemPackInfo& reward) override;
    void ShowDuelPreySelection(std::shared_ptr<DuelState> duel) override;
    void ShowDuel(std::shared_ptr<DuelState> duel) override;
    void ShowDuelSummary(std::shared_ptr<DuelState> duel) override;
    void ShowChampionshipProgress(int position) override;
    void ShowChampionshipReward(int place, int score, const GrantedItemPackInfo& reward, AssetBundleEntry banner,
                                const std::string& eventNameId) override;
    void ShowEventSoloEnd(AssetBundleEntry banner, const std::string& eventNameId, const GrantedItemPackInfo& reward,
                          int score) override;
    void ShowEventReward(std::shared_ptr<EventState> event, std::shared_ptr<EventThresholdState> threshold,
                         const GrantedItemPackInfo& reward) override;
    // Lets a caller find out whether the player is already looking at this very event, as another
    // event's window doesn't count.
    bool IsEventWindowOnTop(const std::string& eventId) const override;
};

}  // namespace vantel
