/*
 * Plays duels against the test server, from the queue through the pick phase and the hunts to the
 * claimed result. Some tests let the server run the duel by command, others push hand-made duel
 * messages to control each field. Time is skipped to cross the deadlines, and logging in again
 * stands for a restart, after which the game has to find the right window from the login reply
 * alone.
 */
#include "meta/duels/DuelManager.h"
#include "meta/rewards/RewardManager.h"
#include "tests/online/OnlineTest.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class DuelsTest : public OnlineTest {
protected:
    // Does not log in, unlike other fixtures, because several tests give the server a duel command
    // first.
    DuelsTest() { Server("advanced"); }

    // Joins the queue and runs until a duel is there. A function that returns a value cannot use
    // ASSERT, so if none comes the failure is recorded and the result is null.
    std::shared_ptr<DuelState> FindDuel() {
        m.duelManager->JoinMatchmakingQueue(JoinDuelPlace::MainScreen);
        EXPECT_TRUE(RunUntil([&] { return m.duelManager->CurrentDuel() != nullptr; }));
        return m.duelManager->CurrentDuel();
    }

    // The extra second puts the clock clearly beyond the deadline instead of exactly on it.
    void SkipPast(UtcTime time) { Skip(time - Time::Utc() + 1s); }

    /// A duel on the fox, for the opponent who is listed first, and the elk.
    DuelInfo Duel(const std::string& ownSide) const {
        // ownSide is inserted as message text into the player's own participant. Doubled braces
        // belong to the format string; those inside ownSide are written singly, because arguments
        // are not parsed again.
        return Wire<DuelInfo>(
            fmt::format(R"(location_id: 'location_forest' pick_phase_seconds_left: 10 duel_seconds_left: 100
            participants {{ player_info {{ player_id: -5 }} picked_prey: 'vulpes_vulpes' }}
            participants {{ player_info {{ player_id: {} }} {} }})",
                        m.playerManager->PlayerId(), ownSide));
    }

    // Wraps the same duel in any message that has a duelinfo field, so one description can arrive
    // as DuelPending or as DuelUpdated.
    template <class Message>
    void PushDuel(const DuelInfo& info) {
        Message message;
        *message.mutable_duelinfo() = info;
        Push(message);
    }
};

TEST_F(DuelsTest, RunsFromTheQueueToTheClaimedResult) {
    Server("duel win");
    LogIn();
    int newPacks = 0;
    m.rewardManager->newDuelPack.Add(this, [&] { ++newPacks; });
    const auto duel = FindDuel();
    ASSERT_TRUE(duel && duel->IsPickPhase());

    // The second animal, because a duel starts with the lure of the first one; only another choice
    // shows that the lure follows the pick.
    const auto prey = duel->playerState->pickablePreys[1];
    m.duelManager->PickDuelAnimal(prey);
    ASSERT_TRUE(RunUntil([&] { return duel->PreysPicked(); }));
    EXPECT_EQ(meta::Backpack().CurrentLure(), prey->Lure());
    SkipPast(duel->pickPhaseEndTime);
    // The pick phase is over, so this call must send nothing and the count stays at 1.
    m.duelManager->PickDuelAnimal(prey);
    EXPECT_EQ(Received("DuelPreyPickRequest"), 1);
    EXPECT_TRUE(RunUntil([&] { return duel->isOpponentDuringHunt.Value(); }));
    // Waits for the flag to rise and then to fall, so the opponent's hunt is seen to begin and to
    // end.
    EXPECT_TRUE(RunUntil([&] { return !duel->isOpponentDuringHunt.Value(); }));

    SkipPast(duel->duelEndTime + 1min);
    ASSERT_TRUE(duel->duelResultInfo.Value());
    EXPECT_EQ(duel->duelResultInfo.Value()->result(), ClaimCurrentDuelReply::WIN);
    const LoginReply state = ServerState();
    EXPECT_GT(state.info().trophies(), 0);
    EXPECT_EQ(m.playerManager->Model()->PublicInfo()->trophies.Value(), state.info().trophies());
    EXPECT_EQ(m.rewardManager->ShellBoostersModel()->numberOfOwnedShells.Value(),
              state.shell_boosters().number_of_owned_shells());
    EXPECT_EQ(newPacks, 1);
}

TEST_F(DuelsTest, JoinsAgainWhenRemovedUnlessThePlayerHasLeft) {
    Server("duel no-match");
    LogIn();
    int left = 0;
    m.duelManager->onMatchmakingLeft.Add(this, [&] { ++left; });
    m.duelManager->JoinMatchmakingQueue(JoinDuelPlace::MainScreen);
    // The player still wants a duel, so the removal is answered with a second join request.
    Push(DuelsMatchmakingRemovedFromQueue());
    EXPECT_EQ(Received("JoinDuelsQueueRequest"), 2);

    m.duelManager->LeaveMatchmakingQueue();
    // A repeated call sends no second request, and neither call raises the event by itself.
    m.duelManager->LeaveMatchmakingQueue();
    EXPECT_EQ(left, 0);
    Push(DuelsMatchmakingAwaitingConfirmation());
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Received("LeaveDuelsQueueRequest"), 1);
    // A duel offered after the player has asked to leave must not be confirmed.
    EXPECT_EQ(Received("ConfirmDuelRequest"), 0);
}

TEST_F(DuelsTest, KeepsTheBestHuntOnEachDuelAnimalAndItsFirstDeadlines) {
    LogIn();
    int started = 0;
    m.duelManager->onDuelStarted.Add(this, [&] { ++started; });
    // The first message starts the duel and fixes its deadlines: 10 seconds for the pick, 100 for
    // the whole.
    PushDuel<DuelPending>(Duel("preys: ['canis_lupus', 'cervus_canadensis']"));
    const auto duel = m.duelManager->CurrentDuel();
    const DuelParticipantState& mine = *duel->playerState;
    EXPECT_EQ(meta::Backpack().CurrentLure()->PreyId(), "canis_lupus");

    // Beyond the 10 seconds of the pick phase. The next message says 10 again, but the phase must
    // stay over.
    Skip(20s);
    int notifications = 0;
    duel->onValueChanged.Add(this, [&] { ++notifications; });
    PushDuel<DuelPending>(Duel(R"(picked_prey: 'cervus_canadensis'
        hunts { animal_id: 'cervus_canadensis' score: 300 } hunts { animal_id: 'cervus_canadensis' score: 200 }
        hunts { animal_id: 'vulpes_vulpes' score: 50 } hunts { animal_id: 'sus_scrofa' score: 999 })"));
    // One message gives one notification, however many of its values have changed.
    EXPECT_EQ(notifications, 1);
    PushDuel<DuelUpdated>(Duel("picked_prey: 'cervus_canadensis' hunts { animal_id: 'cervus_canadensis' score: 900 }"));

    EXPECT_EQ(started, 1);
    EXPECT_FALSE(duel->IsPickPhase());
    EXPECT_EQ(duel->duelAnimals[0]->Id(), "vulpes_vulpes");
    // The 900 of the update is not taken over: there are still the four hunts of the pending
    // message, and 300 remains the best.
    EXPECT_EQ(mine.hunts.Count(), 4);
    // The picked elk has 300 and 200, so 300 counts; the other animal, the fox, has 50. The 999
    // belongs to neither duel animal and counts for no score, though it is among the four hunts.
    EXPECT_EQ(std::pair(mine.pickedAnimalScore.Value(), mine.otherAnimalScore.Value()), std::pair(300, 50));
}

TEST_F(DuelsTest, TheResultGoesToItsOwnDuelWhenANewJoinOvertakesIt) {
    LogIn();
    const auto duel = FindDuel();
    Server("duel end");
    // The duel has ended on the server, but the game has not heard of it yet. This gap is what the
    // test needs, so it stops if the result is already there.
    ASSERT_FALSE(duel->duelResultInfo.Value());
    m.duelManager->JoinMatchmakingQueue(JoinDuelPlace::MainScreen);
    Frames();
    // The old duel is still held here, and the late result must reach it and not the one being
    // joined.
    EXPECT_TRUE(duel->duelResultInfo.Value());
}

TEST_F(DuelsTest, ARestartLeadsBackToTheWindowOfThePhase) {
    Server("duel no-pick");
    LogIn();
    const auto duel = FindDuel();
    LogIn();
    EXPECT_THAT(presenter->Take(), ElementsAre("DuelPreySelection"));

    SkipPast(duel->pickPhaseEndTime);
    LogIn();
    EXPECT_THAT(presenter->Take(), ElementsAre("Duel"));

    // Past its end, but the server has not closed it yet.
    editLogin = [](LoginReply& reply) { reply.mutable_duel()->set_duel_seconds_left(0); };
    LogIn();
    // Neither the pick nor the duel window fits any more, and there is no result to sum up, so
    // nothing is shown.
    EXPECT_THAT(presenter->Take(), IsEmpty());
    Skip(30s);
    DuelManager::SendForfeitRequest();
    Frames(2);
    EXPECT_THAT(presenter->Take(), ElementsAre("DuelSummary"));
    // The forfeit ends the duel, and its result names the player as the one who gave up.
    EXPECT_TRUE(m.playerManager->IsMe(m.duelManager->CurrentDuel()->duelResultInfo.Value()->conceded_by()));
}

TEST_F(DuelsTest, ADuelThatEndedInItsPickPhaseIsClaimedOnceAtTheRejoin) {
    LogIn();

    // It ends between the login and the content, so it is claimed before the pop-up runs.
    FindDuel();
    // Splitting the login lets the server end the duel in the middle of it.
    BeginLogin();
    Server("duel end");
    FinishLogin();
    EXPECT_THAT(presenter->Take(), ElementsAre("DuelSummary"));
    // The result can be noticed in two ways during this login, but it may be claimed only once.
    EXPECT_EQ(Received("ClaimCurrentDuelRequest"), 1);

    // It has ended before the login, while no game was connected to hear of it; the login still shows it in its
    // pick phase.
    const auto duel = FindDuel();
    // A new game that has not logged in, so the duel runs out without any notice reaching the
    // player.
    StartGame();
    SkipPast(duel->duelEndTime + 1min);
    editLogin = [](LoginReply& reply) {
        // Inside the lambda a failed ASSERT leaves only the lambda, and the login goes on with the
        // reply unedited.
        ASSERT_TRUE(reply.has_duel() && reply.duel().ready_to_claim());
        reply.mutable_duel()->set_pick_phase_seconds_left(60);
    };
    LogIn();
    Frames();
    EXPECT_THAT(presenter->Take(), ElementsAre("DuelSummary"));
    // The count runs on from the first half: one claim for each of the two duels. That the duel is
    // ready to claim must outweigh the 60 seconds of pick phase that the reply still shows.
    EXPECT_EQ(Received("ClaimCurrentDuelRequest"), 2);
}

}  // namespace
}  // namespace vantel
