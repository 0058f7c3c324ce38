/*
 * Carries out requests to show something by pushing the matching window on the window manager and
 * handing it its data through Setup. Each Show method does both in one step and keeps nothing, so
 * the presenter has no state of its own. The reward popup is the exception: it is pushed empty,
 * and the caller holds on to it and fills it in later calls. IsEventWindowOnTop only looks at the
 * current window and opens nothing.
 */
#include "screens/GamePresenter.h"

#include "meta/events/EventState.h"
#include "screens/championships/ChampionshipPopups.h"
#include "screens/duels/DuelSummaryWindow.h"
#include "screens/duels/DuelWindow.h"
#include "screens/duels/SelectDuelAnimalWindow.h"
#include "screens/events/EventPopups.h"
#include "screens/events/EventWindow.h"
#include "screens/progress/RateUsWindow.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/shop/NoCurrencyPopup.h"
#include "screens/shop/previews/ShopPreview.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void GamePresenter::ShowLevelUp(const LevelUpInfo& info) {
    Manager::m.windowManager->Push<LevelUpWindow>()->Setup(info);
}

void GamePresenter::ShowLocationUnlocked(std::shared_ptr<LocationModel> location) {
    Manager::m.windowManager->Push<LocationUnlockedWindow>()->Setup(location);
}

void GamePresenter::ShowRateUs(bool newRateUs) {
    Manager::m.windowManager->Push<RateUsWindow>()->Setup(newRateUs);
}

// The popup isn't told which currency is lacking, only whether it is HC. A further currency would
// need more than this flag.
void GamePresenter::ShowNoCurrency(bool showGoToShopButton, Currency lacking) {
    Manager::m.windowManager->Push<NoCurrencyPopup>()->Setup(showGoToShopButton, lacking == HC);
}

// Returned without any Setup, so the caller must keep the reference and pass it to the two methods
// below.
Ref<Window> GamePresenter::PushRewardPopup() {
    return Manager::m.windowManager->Push<RewardPopup>();
}

// The popup must be one from PushRewardPopup, since the cast result is used at once. This call
// gives it a preview to show, with no reward yet.
void GamePresenter::SetUpAwaitingReward(Ref<Window> popup, Ref<Window> preview) {
    popup.As<RewardPopup>()->Setup(preview.As<ShopPreview>());
}

// Takes the same popup, now that the granted items are known, and selects the other Setup
// overload.
void GamePresenter::SetUpReward(Ref<Window> popup, const GrantedItemPackInfo& reward) {
    popup.As<RewardPopup>()->Setup(reward);
}

void GamePresenter::ShowDuelPreySelection(std::shared_ptr<DuelState> duel) {
    Manager::m.windowManager->Push<SelectDuelAnimalWindow>()->Setup(std::move(duel));
}

void GamePresenter::ShowDuel(std::shared_ptr<DuelState> duel) {
    Manager::m.windowManager->Push<DuelWindow>()->Setup(std::move(duel));
}

// Unlike the other duel windows, the summary is given the state itself and not the shared pointer,
// so duel must not be null.
void GamePresenter::ShowDuelSummary(std::shared_ptr<DuelState> duel) {
    Manager::m.windowManager->Push<DuelSummaryWindow>()->Setup(*duel);
}

void GamePresenter::ShowChampionshipProgress(int position) {
    Manager::m.windowManager->Push<ChampionshipProgressWindow>()->Setup(position);
}

// The reward comes before the banner here, but after it in ShowEventSoloEnd.
void GamePresenter::ShowChampionshipReward(int place, int score, const GrantedItemPackInfo& reward,
                                           AssetBundleEntry banner, const std::string& eventNameId) {
    Manager::m.windowManager->Push<ChampionshipRewardWindow>()->Setup(place, score, reward, banner, eventNameId);
}

void GamePresenter::ShowEventSoloEnd(AssetBundleEntry banner, const std::string& eventNameId,
                                     const GrantedItemPackInfo& reward, int score) {
    Manager::m.windowManager->Push<EventSoloEndWindow>()->Setup(banner, eventNameId, reward, score);
}

void GamePresenter::ShowEventReward(std::shared_ptr<EventState> event, std::shared_ptr<EventThresholdState> threshold,
                                    const GrantedItemPackInfo& reward) {
    Manager::m.windowManager->Push<EventRewardWindow>()->Setup(std::move(event), std::move(threshold), reward);
}

// The checks run from left to right: an empty stack, another kind of window or an event window
// without a state gives false before the id is read.
bool GamePresenter::IsEventWindowOnTop(const std::string& eventId) const {
    const auto window = Manager::m.windowManager->GetCurrentWindow().As<EventWindow>();
    return window && window->CurrentEventState() && window->CurrentEventState()->Id() == eventId;
}

}  // namespace vantel
