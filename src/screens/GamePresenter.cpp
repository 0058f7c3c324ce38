#include "screens/GamePresenter.h"

#include "ui/windows/WindowManager.h"

namespace vantel {

void GamePresenter::ShowLevelUp(const LevelUpInfo& /*info*/) {
    Log::Warning("ShowLevelUp: this build has no such window");
}

void GamePresenter::ShowLocationUnlocked(std::shared_ptr<LocationModel> /*location*/) {
    Log::Warning("ShowLocationUnlocked: this build has no such window");
}

void GamePresenter::ShowRateUs(bool /*newRateUs*/) {
    Log::Warning("ShowRateUs: this build has no such window");
}

void GamePresenter::ShowNoCurrency(bool /*showGoToShopButton*/, Currency /*lacking*/) {
    Log::Warning("ShowNoCurrency: this build has no such window");
}

Ref<Window> GamePresenter::PushRewardPopup() {
    return {};
}

void GamePresenter::SetUpAwaitingReward(Ref<Window> /*popup*/, Ref<Window> /*preview*/) {
    Log::Warning("SetUpAwaitingReward: this build has no such window");
}

void GamePresenter::SetUpReward(Ref<Window> /*popup*/, const GrantedItemPackInfo& /*reward*/) {
    Log::Warning("SetUpReward: this build has no such window");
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
