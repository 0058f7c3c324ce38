/*
 * Follows timed events from login, pushed messages and the clock through to scores, group phases,
 * badges and result popups. EventsTest uses events that the server runs itself, while
 * EventRulesTest pushes an event of its own with its task updates, so that exact scores and times
 * can be checked. BeginLogin and FinishLogin split a login, which lets messages arrive before the
 * content is ready. A state fetched before a login or before its event's end has to be looked up
 * again afterwards.
 */
#include "core/texts/LingroveManager.h"
#include "engine/base/Background.h"
#include "meta/events/EventsManager.h"
#include "meta/shop/ShopManager.h"
#include "tests/online/OnlineTest.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The events that the server runs.
class EventsTest : public OnlineTest {
protected:
    // Runs before any login, so the first LogIn already receives the advanced account with its two
    // events.
    EventsTest() { Server("advanced"); }

    // Gives null when the event is not held, which is how the tests see that a claim has removed
    // it.
    std::shared_ptr<EventState> Find(const std::string& id) const {
        return meta::FindById(m.eventsManager->Events(), id);
    }
};

TEST_F(EventsTest, StepsEarnAThresholdAndOpenTheNextGroup) {
    LogIn();
    auto event = Find("ranger_trail");
    EXPECT_EQ(m.eventsManager->newEventsNotif->Amount(), 2);
    event->wasSeen.SetValue(true);
    EXPECT_EQ(m.eventsManager->newEventsNotif->Amount(), 1);
    EXPECT_EQ(event->tabs[1]->phase.Value(), EventTabPhase::NOT_STARTED);

    // The reward shows within the running session, but the first threshold becomes
    // PreviousThreshold only with the next login, where the second group is STARTED as well.
    Server("event step ranger_trail trail_elk 5");
    Frames();
    EXPECT_THAT(presenter->Take(), ElementsAre("EventReward ranger_trail_1"));
    EXPECT_FALSE(event->PreviousThreshold());
    const int score = event->playerScore.Value();

    LogIn();
    event = Find("ranger_trail");
    // The state was looked up anew after the login, so the seen mark and the score must both have
    // outlived the restart.
    EXPECT_TRUE(event->wasSeen.Value() && event->ShowAnimation());
    EXPECT_EQ(event->playerScore.Value(), score);
    EXPECT_EQ(event->tabs[1]->phase.Value(), EventTabPhase::STARTED);
    EXPECT_EQ(event->tabs[1]->unlockTabNameDependency, event->tabs[0]->Name());
    EXPECT_EQ(event->PreviousThreshold(), event->thresholds[0]);
    EXPECT_EQ(event->NextThreshold(), event->thresholds[0]->Next());
    // With the server's regular content each placeholder has to find its value, so no opening
    // brace may be left in a task's text.
    for (const auto& tab : event->tabs) {
        for (const auto& task : tab->tasks) EXPECT_EQ(task->Name().find('{'), std::string::npos) << task->Name();
    }
}

TEST_F(EventsTest, AResultShowsOverItsOwnEventWindowButOverNoOther) {
    LogIn();
    const auto ranked = Find("golden_antler");
    Server("event step golden_antler antler_stars 3");
    const int score = ranked->playerScore.Value();
    // With the main window covered, a result may show only over the window of the event that it
    // belongs to; eventOnTop tells the client which event's window that is.
    PushBlankWindow();
    presenter->eventOnTop = "another";
    Skip(std::chrono::seconds(ranked->SecondsUntilEnd() + 2));
    // The pointer held here keeps the finished state alive, so a different answer from Find marks
    // the moment when the client has let go of it.
    ASSERT_TRUE(RunUntil([&] { return Find("golden_antler") != ranked; }, 60));
    Frames();
    EXPECT_THAT(presenter->Take(), IsEmpty());

    presenter->eventOnTop = "golden_antler";
    Frames();
    EXPECT_THAT(presenter->Take(), Contains(fmt::format("EventRankedEnd {}", score)));
    EXPECT_TRUE(m.windowManager->IsCurrentWindow(WindowKind::Main));
}

TEST_F(EventsTest, ClaimsWaitForTheLoginsEventsAndOutliveThem) {
    BeginLogin();
    // These messages arrive before the content, so they have to be kept and then handled in order.
    // An unknown threshold or event brings no popup, and the score of 250.7 is shown as 250. The
    // claim of the whole event also removes it, and its unseen mark with it, so the badge falls
    // from 2 to 1.
    Push(Wire<EventThresholdClaimedInfo>("event_id: 'ranger_trail' threshold_id: 'ranger_trail_2'"));
    ASSERT_FALSE(m.contentManager->onContentLoaded.IsFinished());
    Push(Wire<EventThresholdClaimedInfo>("event_id: 'ranger_trail' threshold_id: 'mystery'"));
    Push(Wire<EventThresholdClaimedInfo>("event_id: 'mystery' threshold_id: 'ranger_trail_2'"));
    Push(Wire<EventClaimedInfo>("event_id: 'ranger_trail' score: 250.7"));
    FinishLogin();
    EXPECT_THAT(presenter->Take(), ElementsAre("EventReward ranger_trail_2", "EventSoloEnd 250"));
    EXPECT_FALSE(Find("ranger_trail"));
    EXPECT_FALSE(m.eventsManager->IsEventAnimal("cervus_canadensis"));
    EXPECT_EQ(m.eventsManager->newEventsNotif->Amount(), 1);
}

TEST_F(EventsTest, AClaimReadInTheFrameThatTheEventsBecomeReadyWaitsForTheClaimBeforeIt) {
    // Each frame's background work is done by its end, so that the next frame reports it: the login starts the
    // content's download, the next frame its conversion, and the one after installs it.
    Engine::On(FramePhase::End).Add(this, [] { Background::Wait(); });
    BeginLogin();
    PushUnread(Wire<EventThresholdClaimedInfo>("event_id: 'ranger_trail' threshold_id: 'ranger_trail_2'"));
    Frames();
    ASSERT_FALSE(m.contentManager->onContentLoaded.IsFinished());
    // Read in the very frame in which the events become ready, while the threshold's claim still
    // waits. Were it to go ahead, it would remove the event before the earlier reward is shown.
    // The assertions on either side fail if the login takes another number of frames, since this
    // order would then go unchecked.
    PushUnread(Wire<EventClaimedInfo>("event_id: 'ranger_trail' score: 250.7"));
    Frames();
    ASSERT_TRUE(m.contentManager->onContentLoaded.IsFinished());
    FinishLogin();
    EXPECT_THAT(presenter->Take(), ElementsAre("EventReward ranger_trail_2", "EventSoloEnd 250"));

    // With none before it waiting, a claim goes on in the frame that reads it.
    PushUnread(Wire<EventClaimedInfo>("event_id: 'golden_antler' score: 3"));
    ASSERT_TRUE(Find("golden_antler"));
    Frames();
    EXPECT_FALSE(Find("golden_antler"));
}

TEST_F(EventsTest, AnOfferLeavesItsEventWhenBoughtOut) {
    LogIn();
    const auto event = Find("golden_antler");
    // Copied out, because the purchase takes the entry from the event's offers and the offer is
    // still needed afterwards.
    const auto offer = event->offers.Value()->begin()->second;
    std::string purchased;
    event->onEventOfferPurchased.Add(this, [&](const std::string& id) { purchased = id; });
    m.shopManager->PurchaseShopItem(offer, HC, {{}, "event_summary_window"});
    EXPECT_EQ(purchased, offer->Id());
    EXPECT_THAT(*event->offers.Value(), IsEmpty());

    // The notice makes the client ask for its events again, once.
    Push(NewShopItemAvailableNotice());
    EXPECT_EQ(Received("GetEventsRequest"), 1);
}

/// An event of the test's own, which the server knows but does not run.
class EventRulesTest : public OnlineTest {
protected:
    EventRulesTest() {
        // The group "first" names itself in lockedBy, so it closes as soon as its required task
        // "counted" is done, whatever the state of its other tasks. The patch comes before LogIn,
        // which loads the content.
        PatchContent(R"({"events": {"trial": {"id": "trial", "order": -1, "durationInMinutes": 60,
          "thresholdRewards": [{"id": "low", "score": 100}],
          "tasksGroups": [
            {"id": "first", "lockedBy": {"taskGroupId": "first", "requiredTasks": ["counted"]}, "tasks": [
              {"id": "counted", "type": "ANIMAL_HUNT", "nameId": "wording", "animal": "lynx_lynx", "animalStars": 3,
               "limit": 3, "pointsPerCompletion": 2.5},
              {"id": "endless", "type": "LEVEL_UP", "pointsPerCompletion": 3.5},
              {"id": "sum", "type": "CUMULATIVE_STARS", "cumulative": true, "limit": 10, "pointsPerCompletion": 50},
              {"id": "best", "type": "ANIMAL_BEST_CATCH", "pointsPerCompletion": 10}]},
            {"id": "timed", "ends": 30, "tasks": []}]}}})");
        LogIn();
        // The groups are sent without ids and matched to the content by position: the empty one is
        // "first", and the one that opens after 100 seconds and closes after 200 is "timed".
        Push(Wire<NewEventStartedInfo>(
            "event { id: 'trial' ends_in: 300 tasks_groups {} tasks_groups { unlocks_in: 100 locks_in: 200 } }"));
        event = m.eventsManager->Events().at(0);
        Frames();
    }

    // The number of completions is the total so far, not an addition: "counted" at 2 and then at 3
    // scores 4 and then 6, not 10.
    void Step(const std::string& task, int completions) {
        Push(Wire<EventTaskUpdateInfo>(
            fmt::format("event_id: 'trial' group_id: 'first' task_id: '{}' completions: {}", task, completions)));
    }

    std::shared_ptr<EventState> event;
};

TEST_F(EventRulesTest, EachKindOfTaskScoresAndCountsAsNewsInItsOwnWay) {
    // Points are rounded per completion with halves going to the even number, so 2.5 counts as 2
    // and 3.5 as 4: "counted" at 3 gives 6, and "endless" at 2 adds 8 to make 14. "sum" pays its
    // 50 once, when 12 passes the limit of 10. "best" follows the latest figure, so a fall from 3
    // to 2 takes 94 down to 84. News grows for "endless" at its first completion only, and for
    // "best" when the figure rises. An unknown task changes nothing.
    const struct {
        const char* task;
        int completions, score, news;
    } steps[] = {{"counted", 2, 4, 1},  {"counted", 3, 6, 2}, {"endless", 1, 10, 3}, {"endless", 2, 14, 3},
                 {"sum", 9, 14, 3},     {"sum", 12, 64, 4},   {"best", 3, 94, 5},    {"best", 2, 84, 5},
                 {"mystery", 9, 84, 5}, {"best", 4, 104, 6}};
    for (const auto& step : steps) {
        EXPECT_EQ(Received("Ping"), 0);
        Step(step.task, step.completions);
        EXPECT_EQ(std::pair(event->playerScore.Value(), event->completedTasks->Amount()),
                  std::pair(step.score, step.news))
            << step.task << " " << step.completions;
    }
    // The last step takes the score from 84 to 104, past the threshold of 100, and that brings the
    // ping.
    EXPECT_EQ(Received("Ping"), 1);
    EXPECT_EQ(event->tabs[0]->tasksCompleted.Value(), 4);
}

TEST_F(EventRulesTest, GroupsFollowTheClockAndTheirTasks) {
    using enum EventTabPhase;
    EXPECT_EQ(m.eventsManager->newEventsNotif->Amount(), 1);
    EXPECT_TRUE(m.eventsManager->IsEventAnimal("lynx_lynx"));
    Step("counted", 3);
    EXPECT_EQ(event->tabs[0]->phase.Value(), FINISHED);
    EXPECT_FALSE(m.eventsManager->IsEventAnimal("lynx_lynx"));

    // A second start of an event already held is ignored: the object stays the same, and the end
    // stays at 300 seconds instead of moving to 9000.
    Push(Wire<NewEventStartedInfo>("event { id: 'trial' ends_in: 9000 tasks_groups {} tasks_groups {} }"));
    EXPECT_THAT(m.eventsManager->Events(), ElementsAre(event));

    // Looks at the group after 0, 100 and 200 seconds; the third skip then reaches 300, where the
    // event itself ends.
    for (const EventTabPhase expected : {NOT_STARTED, STARTED, FINISHED}) {
        EXPECT_EQ(event->tabs[1]->phase.Value(), expected);
        EXPECT_EQ(event->phase.Value(), EventPhase::STARTED);
        Skip(100s);
    }
    EXPECT_EQ(event->phase.Value(), EventPhase::FINISHED);
    EXPECT_EQ(Received("Ping"), 0);
    // The ping does not go out at the moment of the end but follows within three seconds.
    Seconds(3);
    EXPECT_EQ(Received("Ping"), 1);
}

TEST_F(EventRulesTest, ATaskTextKeepsThePlaceholdersThatItCannotFill) {
    m.lingroveManager->SetLingroves(
        R"({"animal_lynx_lynx": "Lynx", "wording": "{animalStars} {animal_id} {location} {nope} {a b}"})");
    // {location} is a known name for which this task has no value, and {nope} is no known name;
    // each logs its own error and stays in the text. {a b} is not taken for a placeholder, so it
    // stays without an error.
    ExpectError("No parameter with name location in task counted");
    ExpectError("No parameter with name nope");
    EXPECT_EQ(event->tabs[0]->tasks[0]->Name(), "3 Lynx {location} {nope} {a b}");
}

}  // namespace
}  // namespace vantel
