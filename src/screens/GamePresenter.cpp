#include "screens/GamePresenter.h"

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

void GamePresenter::ShowNoCurrency(bool showGoToShopButton, Currency lacking) {
    Manager::m.windowManager->Push<NoCurrencyPopup>()->Setup(showGoToShopButton, lacking == HC);
}

Ref<Window> GamePresenter::PushRewardPopup() {
    return Manager::m.windowManager->Push<RewardPopup>();
}

void GamePresenter::SetUpAwaitingReward(Ref<Window> popup, Ref<Window> preview) {
    popup.As<RewardPopup>()->Setup(preview.As<ShopPreview>());
}

void GamePresenter::SetUpReward(Ref<Window> popup, const GrantedItemPackInfo& reward) {
    popup.As<RewardPopup>()->Setup(reward);
}

void GamePresenter::ShowDuelPreySelection(std::shared_ptr<DuelState> /*duel*/) {
    Log::Warning("ShowDuelPreySelection: this build has no such window");
}

void GamePresenter::ShowDuel(std::shared_ptr<DuelState> /*duel*/) {
    Log::Warning("ShowDuel: this build has no such window");
}

void GamePresenter::ShowDuelSummary(std::shared_ptr<DuelState> /*duel*/) {
    Log::Warning("ShowDuelSummary: this build has no such window");
}

void GamePresenter::ShowChampionshipProgress(int /*position*/) {
    Log::Warning("ShowChampionshipProgress: this build has no such window");
}

void GamePresenter::ShowChampionshipReward(int /*place*/, int /*score*/, const GrantedItemPackInfo& /*reward*/,
                                           AssetBundleEntry /*banner*/, const std::string& /*eventNameId*/) {
    Log::Warning("ShowChampionshipReward: this build has no such window");
}

void GamePresenter::ShowEventSoloEnd(AssetBundleEntry /*banner*/, const std::string& /*eventNameId*/,
                                     const GrantedItemPackInfo& /*reward*/, int /*score*/) {
    Log::Warning("ShowEventSoloEnd: this build has no such window");
}

void GamePresenter::ShowEventReward(std::shared_ptr<EventState> /*event*/,
                                    std::shared_ptr<EventThresholdState> /*threshold*/,
                                    const GrantedItemPackInfo& /*reward*/) {
    Log::Warning("ShowEventReward: this build has no such window");
}

bool GamePresenter::IsEventWindowOnTop(const std::string& /*eventId*/) const {
    return false;
}

}  // namespace vantel
