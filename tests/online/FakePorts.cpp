/*
 * Stands in for the game's windows in tests of the managers: each request to show something
 * becomes one line of text, which the test collects with Take. Rewards and the last pop-up are
 * kept aside in public fields, which Take doesn't clear, so they hold the latest value until the
 * next one replaces it.
 */
#include "tests/online/FakePorts.h"

#include "meta/duels/DuelState.h"
#include "meta/events/EventState.h"
#include "tests/online/OnlineTest.h"

namespace vantel {

void FakePresenter::ShowLevelUp(const LevelUpInfo& info) {
    shown.push_back(fmt::format("LevelUp {}", info.level()));
}

void FakePresenter::ShowLocationUnlocked(std::shared_ptr<LocationModel> location) {
    shown.push_back("LocationUnlocked " + location->Id());
}

void FakePresenter::ShowRateUs(bool /*newRateUs*/) {
    shown.emplace_back("RateUs");
}

void FakePresenter::ShowNoCurrency(bool /*showGoToShopButton*/, Currency lacking) {
    shown.push_back("NoCurrency " + Currency_Name(lacking));
}

// Notes no line; a test sees the pop-up through lastPopup, and the caller gets the same window.
Ref<Window> FakePresenter::PushRewardPopup() {
    return lastPopup = OnlineTest::PushBlankWindow();
}

void FakePresenter::SetUpAwaitingReward(Ref<Window> /*popup*/, Ref<Window> /*preview*/) {
    shown.emplace_back("AwaitingReward");
}

// The reward must come with a window that exists, whereas the awaiting step above accepts whatever
// it is given.
void FakePresenter::SetUpReward(Ref<Window> popup, const GrantedItemPackInfo& reward) {
    EXPECT_TRUE(popup);
    lastReward = reward;
    shown.emplace_back("Reward");
}

void FakePresenter::ShowDuelPreySelection(std::shared_ptr<DuelState> /*duel*/) {
    shown.emplace_back("DuelPreySelection");
}

void FakePresenter::ShowDuel(std::shared_ptr<DuelState> /*duel*/) {
    shown.emplace_back("Duel");
}

void FakePresenter::ShowDuelSummary(std::shared_ptr<DuelState> duel) {
    // The duel's result has to be set before its summary is asked for.
    EXPECT_TRUE(duel->duelResultInfo.Value());
    shown.emplace_back("DuelSummary");
}

void FakePresenter::ShowChampionshipProgress(int position) {
    shown.push_back(fmt::format("ChampionshipProgress {}", position));
}

// Two endings share this call and the banner tells them apart: a score of 120 gives
// "EventRankedEnd 120" with a banner and "ChampionshipReward 120" without. The place is not noted.
void FakePresenter::ShowChampionshipReward(int /*place*/, int score, const GrantedItemPackInfo& reward,
                                           AssetBundleEntry banner, const std::string& /*eventNameId*/) {
    lastReward = reward;
    shown.push_back(fmt::format("{} {}", banner ? "EventRankedEnd" : "ChampionshipReward", score));
}

void FakePresenter::ShowEventSoloEnd(AssetBundleEntry /*banner*/, const std::string& /*eventNameId*/,
                                     const GrantedItemPackInfo& reward, int score) {
    lastReward = reward;
    shown.push_back(fmt::format("EventSoloEnd {}", score));
}

void FakePresenter::ShowEventReward(std::shared_ptr<EventState> /*event*/,
                                    std::shared_ptr<EventThresholdState> threshold, const GrantedItemPackInfo& reward) {
    lastReward = reward;
    shown.push_back("EventReward " + threshold->Id());
}

// The restart callback is dropped here and in QueueContentUpdate, so a test sees the request but
// cannot trigger the restart through this fake.
void FakePresenter::ShowServerError(Callback<> /*restart*/) {
    shown.emplace_back("ServerError");
}

void FakePresenter::QueueContentUpdate(Callback<> /*restart*/) {
    shown.emplace_back("ContentUpdate");
}

}  // namespace vantel
