/*
 * Opens the event windows on the local server's events and then bends those events into unusual
 * shapes: locked or hidden groups, empty packs, thin rankings, expired offers and equal
 * thresholds. Some tests send changed content through a script before they open the window. Others
 * change the shared event state while the window is open and expect it to follow. The tab that a
 * window opens on comes from a stored preference, so tests that need the task list write that
 * preference first.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/system/Preferences.h"
#include "meta/Common.h"
#include "meta/events/EventsManager.h"
#include "meta/ports/Presenter.h"
#include "screens/events/EventRankings.h"
#include "screens/events/EventTaskListElement.h"
#include "screens/events/EventWindow.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

/// The event screens with what the local server never sends.
class EventScreensTest : public ScreenTest {
protected:
    // Gives the state that the manager itself holds, not a copy, so whatever a test sets on it
    // reaches the open window.
    static std::shared_ptr<EventState> EventOf(const std::string& id) {
        return meta::FindById(Manager::m.eventsManager->Events(), id);
    }

    // Pushes a new window on each call and lets thirty frames pass, so the tab is chosen and drawn
    // before the caller looks. Preferences that should count must be written before the call.
    Ref<EventWindow> Open(const std::string& id) {
        const auto window = Windows().Push<EventWindow>();
        window->Setup(EventOf(id));
        game.Frames(30);
        return window;
    }
};

TEST_F(EventScreensTest, OpensTheStoredTabOrTheNearestThingToIt) {
    // The second group is locked, and there is no ranking.
    for (const auto& [stored, opened] : {std::pair(0, 0), {1, 1}, {2, 1}, {3, 0}, {99, 0}, {-1, 0}}) {
        Preferences::SetInt("_LastSeenTabId_ranger_trail", stored);
        EXPECT_EQ(Open("ranger_trail")->GetLastSeenTab(), opened) << stored;
        Play({opened == 0 ? "expect-visible EventInfo" : "expect-visible trail_elk", "home"});
    }

    // Here the stored tab is good when the window opens, and its group is closed only afterwards.
    // The window must leave the tab by itself and show a padlock on it.
    Preferences::SetInt("_LastSeenTabId_ranger_trail", 1);
    Open("ranger_trail");
    EventOf("ranger_trail")->tabs.front()->phase.SetValue(EventTabPhase::NOT_STARTED);
    Play({"expect-visible EventInfo", "expect-visible event_tab_trailhead/padlock"});
}

// The second group stays hidden until the task of the first is done, and that task needs a single
// step. The tab must then appear in the window that is already open; its group has no tasks, hence
// 0/0.
TEST_F(EventScreensTest, AHiddenTabAppearsWhenItsGroupOpens) {
    Play({R"(content {"events": {"ranger_trail": {"tasksGroups": [
              {"id": "first", "nameId": "event_tab_trailhead", "tasks": [
                  {"id": "key", "type": "LEVEL_UP", "nameId": "task_trail_level", "pointsPerCompletion": 1, "limit": 1}]},
              {"id": "second", "nameId": "event_tab_deep_woods", "stillLocked": "HIDDEN", "tasks": [],
               "unlockedBy": {"taskGroupId": "first", "requiredTasks": ["key"]}}]}}})",
          "server advanced", "home"});
    Open("ranger_trail");
    Play({"expect-visible event_tab_trailhead", "expect-hidden event_tab_deep_woods",
          "server event step ranger_trail key 1", "tap event_tab_deep_woods", "expect 0/0"});
}

TEST_F(EventScreensTest, AThresholdWithAnEmptyPackJustCloses) {
    const auto event = EventOf("ranger_trail");
    // The empty braces are the pack: the reward window opens with nothing to hand out. It must say
    // so, close on claim, and still mark the threshold as obtained, or the same threshold could be
    // offered again.
    Presenter::Current().ShowEventReward(event, event->thresholds.front(), {});
    Play({"expect-visible noRewardText", "tap claimButton", "wait MainWindow 0.5"});
    EXPECT_TRUE(event->thresholds.front()->obtained.Value());
}

TEST_F(EventScreensTest, ARankingMayLackPlayersAndTheOwnEntry) {
    const auto window = Open("golden_antler");
    Play({"tap events_ranking_tab_label"});
    // The reply is handed straight to the open panel. Its middle row has a score but no player,
    // and the player's own entry is left out altogether.
    GetEventRankingReply reply;
    for (const double score : {13.5, 13.0, 12.5}) {
        PlayerRankingEntryInfo& row = *reply.add_top();
        row.set_score(score);
        if (score != 13.0) row.mutable_entry()->set_player_id(-5);
    }
    window->CurrentPanel().As<EventRankings>()->OnRankingReply(reply);
    // Two rows remain of three, as the one without a player is dropped. Scores are shown whole,
    // with halves going to the even neighbour: 13.5 becomes 14 and 12.5 becomes 12.
    EXPECT_THAT(Texts("ranking/points/amount"), testing::UnorderedElementsAre("14", "12"));
    // Without an own entry the player's slot stays, with dashes in place of a position.
    EXPECT_THAT(Texts("playerSlot/positionText"), testing::ElementsAre("---"));
    Play({"expect-visible playerSlot/currentPlayerBackground"});
}

TEST_F(EventScreensTest, AnExpiredOfferAsksTheServerOnceHoweverOftenItIsListed) {
    Open("ranger_trail");
    // A real offer is copied, so the slot has everything it needs to be drawn, and only the id and
    // the remaining time are changed.
    const auto event = EventOf("ranger_trail");
    ::EventInfo listed;
    *listed.add_offers() = event->offers.Value()->begin()->second->shopItemInfo;
    listed.mutable_offers(0)->set_id("last_moment");
    listed.mutable_offers(0)->set_expires_in(1);
    // Each round lists the same offer with one second left and waits two, so it runs out three
    // times. Only the first time may send a request; otherwise a server that keeps listing the
    // offer would be asked without end.
    for (int round = 0; round < 3; ++round) {
        event->SetOffers(listed);
        game.Seconds(2);
    }
    EXPECT_EQ(game.TellServer("received GetEventsRequest"), "1");
    Play({"expect-hidden offerShopSlot"});

    listed.mutable_offers(0)->set_id("for_ever");
    // Zero seconds left means that the offer does not run out. It must stay visible, and the count
    // of requests must stay at 1.
    listed.mutable_offers(0)->set_expires_in(0);
    event->SetOffers(listed);
    Play({"seconds 2", "expect-visible offerShopSlot", "expect-server received GetEventsRequest => 1"});
}

TEST_F(EventScreensTest, ARecycledCardLeavesWithItsOwnEvent) {
    std::string events;
    // Eight more events make the list longer than the screen, so cards are reused while it
    // scrolls. The last one runs for 60 minutes and the others for 10080, a week, so time can be
    // skipped past the end of extra7 alone.
    for (int index = 0; index < 8; ++index) {
        events += fmt::format(R"({1}"extra{0}": {{"id": "extra{0}", "nameId": "event_ranger_trail", "order": 1{0},
            "durationInMinutes": {2}, "singlePlayer": true, "tasksGroups": [], "thresholdRewards": []}})",
                              index, index == 0 ? "" : ",", index == 7 ? 60 : 10'080);
    }
    Play({R"(content {"events": {)" + events + "}}", "server advanced", "home"});
    Play({"tap eventsButton", "expect-visible ranger_trail", "expect-hidden extra7"});
    for (int swipe = 0; swipe < 5; ++swipe) Play({"drag 0.9 0.5 0.1 0.5", "seconds 1"});
    // One second beyond the remaining time puts the clock just past the end of extra7. Its
    // neighbour must stay.
    Play({"expect-visible extra7", fmt::format("skip {}", EventOf("extra7")->SecondsUntilEnd() + 1),
          "expect-hidden extra7", "expect-visible extra6"});
    // The card that showed extra7 may serve another event at this end of the list. Had it been
    // hidden for good along with extra7, one of the first two events would be missing now.
    for (int swipe = 0; swipe < 5; ++swipe) Play({"drag 0.1 0.5 0.9 0.5", "seconds 1"});
    Play({"expect-visible ranger_trail", "expect-visible golden_antler"});
}

TEST_F(EventScreensTest, ATaskRowTakesItsWholeLookFromTheTaskItShowsNow) {
    Preferences::SetInt("_LastSeenTabId_ranger_trail", 1);
    Open("ranger_trail");
    // Five steps finish the first task, so its row starts out with the sign for done. The row is
    // then handed to the second task, which is open and has a link, and back again.
    Play({"server event step ranger_trail trail_elk 5", "expect-visible trail_elk/doneImage"});
    const auto event = EventOf("ranger_trail");
    EventTabState& trailhead = *event->tabs.front();

    // A row that the list hands over to another task forgets the one that it showed.
    const auto row = Visible<EventTaskListElement>("trail_elk");
    row->Setup(trailhead.tasks.at(1));
    Play({"expect-hidden trail_packs/doneImage", "expect-visible trail_packs/linkImage", "tap trail_packs/taskButton",
          "wait ShopWindow", "tap backButton", "wait EventWindow"});
    row->Setup(trailhead.tasks.at(0));
    Play({"expect-visible trail_elk/doneImage", "expect-hidden trail_elk/linkImage",
          "expect-hidden trail_elk/taskButton"});

    // The group's end locks the open tasks, and each later drawing keeps them locked.
    trailhead.phase.SetValue(EventTabPhase::FINISHED);
    // Finished work is not taken back: the task that is done shows no lock when the group ends,
    // and only the open one does.
    Play({"expect-visible trail_packs/lockImage", "expect-hidden trail_packs/taskButton",
          "expect-hidden trail_elk/lockImage"});
    // The score is written back unchanged and a step is added, two changes that may draw the row
    // again. Neither may bring back the link or remove the lock while the group is over.
    event->playerScore.SetValue(event->playerScore.Value());
    trailhead.tasks.at(1)->stepsFinished.SetValue(1);
    Play({"expect-visible trail_packs/lockImage", "expect-hidden trail_packs/linkImage"});
    trailhead.phase.SetValue(EventTabPhase::STARTED);
    Play({"expect-hidden trail_packs/lockImage", "expect-visible trail_packs/taskButton"});
}

TEST_F(EventScreensTest, ATaskAboutOneBuffShowsThatBuff) {
    Preferences::SetInt("_LastSeenTabId_ranger_trail", 1);
    Open("ranger_trail");
    // A task tied to a single buff takes the picture of that buff, and the task about packs takes
    // the picture for its kind.
    EXPECT_EQ(Visible<Image>("trail_sonar/typeIcon")->GetSprite()->Name(), "buff_sonar");
    EXPECT_EQ(Visible<Image>("trail_packs/typeIcon")->GetSprite()->Name(), "task_booster_open");
}

TEST_F(EventScreensTest, ThresholdsOfEqualScoreFillTheBarsWithoutDividingByNothing) {
    // Both thresholds need 50 points but stand at 0.3 and 0.6 of the line. The stretch between
    // them is therefore 0 points long, and a plain share of it would divide by zero.
    Play({R"(content {"events": {"ranger_trail": {"thresholdRewards": [
              {"id": "first", "nameId": "event_threshold_1", "score": 50, "position": 0.3,
               "iconClosed": {"assetName": "pack_bronze"}, "iconOpened": {"assetName": "pack_bronze_open"},
               "reward": {"softCurrency": 1}},
              {"id": "second", "nameId": "event_threshold_2", "score": 50, "position": 0.6,
               "iconClosed": {"assetName": "pack_silver"}, "iconOpened": {"assetName": "pack_silver_open"},
               "reward": {"softCurrency": 1}}]}}})",
          "server advanced", "home"});
    Preferences::SetInt("_LastSeenTabId_ranger_trail", 1);
    Open("ranger_trail");
    const auto event = EventOf("ranger_trail");
    // The first is obtained before the score that it needs has come: nothing is reached yet of the second.
    event->thresholds.front()->obtained.SetValue(true);
    event->playerScore.SetValue(0);
    EXPECT_THAT(Texts("EventTaskList/progress/label"), testing::ElementsAre("0%"));
    // The same stretch of no length must now count as full instead of empty, as the score has
    // reached the second threshold.
    event->playerScore.SetValue(50);
    EXPECT_THAT(Texts("EventTaskList/progress/label"), testing::ElementsAre("100%"));
    Play({"tap events_info_tab_label"});
    const auto fill = Visible<RectTransform>("eventRewardLine/line/fill");
    // The line reaches the place of the second threshold, 0.6. When the score falls back to 0 it
    // stops at 0.3, because the first threshold has been obtained and stays behind the fill.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.6f);
    event->playerScore.SetValue(0);
    game.Frames(2);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.3f);
}

}  // namespace
}  // namespace vantel
