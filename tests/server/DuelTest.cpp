/*
 * Plays duels through the real protocol, from the queue to the claim, with time moved by hand.
 * StartDuel queues, waits for the match and confirms it; the tests then pick, hunt, concede or let
 * the time run out, and compare the server's verdict with a total worked out here from the hunts
 * of both sides. The wait has to be passed before the confirmation is read, since the fixture's
 * Last throws when no such push has come. Participant 0 is the client's own side and participant 1
 * the opponent.
 */
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using namespace testing;
using Result = ClaimCurrentDuelReply;

class DuelTest : public ServerTest {
protected:
    // Last takes the pushes that it reads, so a second duel in the same test cannot pick up the
    // first one's messages.
    DuelInfo StartDuel() {
        Ask<JoinDuelsQueueReply>(JoinDuelsQueueRequest());
        Pass(4s);
        Last<DuelsMatchmakingAwaitingConfirmation>();
        Ask<ConfirmDuelReply>(ConfirmDuelRequest());
        return Last<DuelPending>().duelinfo();
    }

    bool Pick(const std::string& animal) {
        return Ask<DuelPreyPickReply>(Make<DuelPreyPickRequest>("prey_id: '" + animal + "'")).result();
    }

    /// A side's score as the duel screen adds it up.
    static int Total(const DuelInfo& duel, int side) {
        // Just the best hunt of an animal counts, and of those just the two picked animals. With
        // hunts of 120 and 90 for one pick and 50 for the other the total is 170; a pick that was
        // not hunted adds 0, and other animals add nothing.
        std::map<std::string, int> best;
        for (const HuntScore& hunt : duel.participants(side).hunts()) {
            best[hunt.animal_id()] = std::max(best[hunt.animal_id()], hunt.score());
        }
        return best[duel.participants(0).picked_prey()] + best[duel.participants(1).picked_prey()];
    }
};

TEST_F(DuelTest, LeavingOrNotConfirmingEndsTheWait) {
    LogIn();
    // Drops what the login pushed, because the list below is compared in full.
    ForgetPushes();
    Ask<JoinDuelsQueueReply>(JoinDuelsQueueRequest());
    Ask<LeaveDuelsQueueReply>(LeaveDuelsQueueRequest());
    // StartDuel is matched within 4 seconds, so 10 without a request to confirm show that leaving
    // the queue has called the match off.
    Pass(10s);
    Ask<JoinDuelsQueueReply>(JoinDuelsQueueRequest());
    // Long enough for the match to be found and for the time to confirm it to run out. The late
    // confirmation below still gets its reply, but no DuelPending follows the removal.
    Pass(30s);
    Ask<ConfirmDuelReply>(ConfirmDuelRequest());
    EXPECT_THAT(PushTypes(),
                ElementsAre("DuelsMatchmakingInQueue", "DuelsMatchmakingRemovedFromQueue", "DuelsMatchmakingInQueue",
                            "DuelsMatchmakingAwaitingConfirmation", "DuelsMatchmakingRemovedFromQueue"));
}

TEST_F(DuelTest, RunsFromThePickThroughARejoinToTheClaim) {
    LogIn();
    const DuelInfo pending = StartDuel();
    const std::string unowned = pending.participants(0).preys(2);
    const std::string theirs = pending.participants(1).picked_prey();
    EXPECT_THAT(pending.participants(0).preys(),
                AllOf(SizeIs(3), Contains(pending.participants(0).picked_prey()), Not(Contains(theirs))));
    EXPECT_FALSE(Pick(theirs));
    EXPECT_TRUE(Pick(unowned));
    // The animal is among the three offered, yet a pick has already been made, so another is
    // turned down.
    EXPECT_FALSE(Pick(pending.participants(0).preys(0)));
    EXPECT_FALSE(Ask<DuelConcedeReply>(DuelConcedeRequest()).result()) << "too early";
    EXPECT_EQ(Hunt().result().animal_id(), unowned);

    Pass(10s);
    const LoginReply rejoin = LogIn();
    EXPECT_EQ(rejoin.equipped_lure(), unowned);
    // The clock moves by exactly the 10 seconds passed, so the time left can be compared without a
    // margin.
    EXPECT_EQ(rejoin.duel().duel_seconds_left(), pending.duel_seconds_left() - 10);
    EXPECT_TRUE(rejoin.duel().participants(1).manually_picked_prey());
    Ask<EquipLureReply>(Make<EquipLureRequest>("prey_id: '" + theirs + "'"));

    // A hunt that is under way at the deadline still counts, even a newcomer's long one.
    Ask<BeginHuntReply>(BeginHuntRequest());
    // Passes the deadline by 90 seconds with the hunt still open. The claim is refused until its
    // result is in, and the DuelUpdated read below is therefore the one that follows the submit.
    Pass(std::chrono::seconds(rejoin.duel().duel_seconds_left() + 90));
    EXPECT_TRUE(IsRefused(ClaimCurrentDuelRequest()));
    Ask<MinigameResultSubmitReply>(Make<MinigameResultSubmitRequest>("success: true combo: 1"));
    const DuelInfo over = Last<DuelUpdated>().duelinfo();
    EXPECT_TRUE(over.ready_to_claim());
    // The hunt after the pick and the one that outlasted the deadline.
    EXPECT_EQ(over.participants(0).hunts_size(), 2);
    EXPECT_GT(Total(over, 1), 0);

    const Result result = Ask<Result>(ClaimCurrentDuelRequest());
    EXPECT_EQ(result.result(), Total(over, 0) > Total(over, 1) ? Result::WIN : Result::LOSS);
    EXPECT_TRUE(IsRefused(ClaimCurrentDuelRequest()));
    const LoginReply after = LogIn();
    EXPECT_FALSE(after.has_duel());
    // The duel had its own lure equipped at the rejoin; the claim puts the usual one back.
    EXPECT_EQ(after.equipped_lure(), elk);
    EXPECT_EQ(after.info().trophies(), result.trophies_delta());
}

TEST_F(DuelTest, LettingTheAnimalGoBringsTheOtherOneThatCountsInTheDuel) {
    LogIn();
    const DuelInfo pending = StartDuel();
    const std::string ours = pending.participants(0).picked_prey();
    const std::string theirs = pending.participants(1).picked_prey();
    std::string shown = Ask<BeginHuntReply>(BeginHuntRequest()).preys(0).animal_id();
    EXPECT_EQ(shown, ours);
    for (int reroll = 0; reroll < 6; ++reroll) {
        const std::string next = Ask<BeginHuntReply>(Make<BeginHuntRequest>("rerolled: true")).preys(0).animal_id();
        // Strict alternation: if A is ours and B theirs, the six rerolls show B, A, B, A, B, A.
        EXPECT_EQ(next, shown == ours ? theirs : ours) << reroll;
        shown = next;
    }
}

TEST_F(DuelTest, SteeredResultsAgreeWithTheScoresAndAreCreditedAsTold) {
    LoginReply before = LogInAdvanced();
    for (const auto& [word, expected] :
         {std::pair{"win", Result::WIN}, {"draw", Result::DRAW}, {"lose", Result::LOSS}}) {
        // Has to come before StartDuel, so that the duel begins with its result already steered.
        server->Command(std::string("duel ") + word);
        const DuelInfo pending = StartDuel();
        // The hunt pays coins of its own, which have to be added to the duel's reward when the
        // balances are compared.
        const int huntCoins = Hunt().sc_reward();
        Pass(std::chrono::seconds(pending.duel_seconds_left()));
        const DuelInfo over = Last<DuelUpdated>().duelinfo();
        const int lead = Total(over, 0) - Total(over, 1);
        EXPECT_EQ(lead > 0 ? Result::WIN : lead == 0 ? Result::DRAW : Result::LOSS, expected) << word;

        const Result result = Ask<Result>(ClaimCurrentDuelRequest());
        EXPECT_EQ(result.result(), expected);
        EXPECT_EQ(result.has_granted_booster(), expected == Result::WIN);
        const LoginReply after = LogIn();
        EXPECT_EQ(after.soft_currency(), before.soft_currency() + huntCoins + result.sc_reward());
        EXPECT_EQ(after.info().trophies(), before.info().trophies() + result.trophies_delta());
        EXPECT_EQ(after.shell_boosters().number_of_owned_shells(),
                  before.shell_boosters().number_of_owned_shells() + result.shells_reward());
        // The rounds share one account, so each is measured against the balance that the previous
        // one left.
        before = after;
    }
}

TEST_F(DuelTest, ConcedingLosesAndAWinWithFullSlotsLeavesThePackHanging) {
    // Fills the four slots before the duels, so that a pack won later finds no room.
    for (int slot = 0; slot < 4; ++slot) server->Command("grant duel-pack duel_small");
    server->Command("duel win");
    const int64_t ownId = LogIn().info().player_id();
    // Waits just as long as the duel itself says, since conceding earlier is turned down.
    Pass(std::chrono::seconds(StartDuel().concede_available_in()));
    EXPECT_TRUE(Ask<DuelConcedeReply>(DuelConcedeRequest()).result());
    EXPECT_EQ(Ask<Result>(ClaimCurrentDuelRequest()), Make<Result>(fmt::format("result: LOSS conceded_by: {}", ownId)));

    StartDuel();
    server->Command("drop");
    // No hunt is played here, and an hour is beyond the span that Pass walks in seconds, so the
    // duel's whole course comes due in one jump.
    Pass(1h);
    EXPECT_TRUE(LogIn().duel().ready_to_claim());
    const Result won = Ask<Result>(ClaimCurrentDuelRequest());
    // With the slots full the pack is not granted but named as hanging, by an id that the content
    // has to know.
    EXPECT_FALSE(won.has_granted_booster());
    EXPECT_TRUE(content->duelBoosters.contains(won.hanging_booster()));
}

}  // namespace
}  // namespace server
