/*
 * Shows the duel screens with duels and results built from text messages instead of played
 * matches. MakeDuel gives the two-player duel that the tests start from, and ShowSummary puts a
 * result into such a duel before it opens the summary. Other tests set the result on a duel that a
 * window already shows, or push the opponent's moves through the local server. The checks cover
 * which buttons stay usable, what is paid out and how the rank bar ends.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/duels/DuelManager.h"
#include "meta/player/PlayerManager.h"
#include "screens/duels/DuelSummaryWindow.h"
#include "screens/duels/DuelWindow.h"
#include "screens/duels/SelectDuelAnimalWindow.h"
#include "tests/online/OnlineTest.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

/// For the duels and results that the local server never makes.
class DuelScreensTest : public ScreenTest {
protected:
    // The pushed messages in the test of the opponent's hunts write this id as a plain 7 and use 8
    // for a stranger. A change here must be made there too.
    static constexpr int opponentId = 7;

    // Participant 0 becomes the player and participant 1 the opponent. The player has two preys
    // and has picked the first, and the opponent has only a pick.
    static std::shared_ptr<DuelState> MakeDuel() {
        auto info = Wire<DuelInfo>(R"(
            location_id: 'location_forest' pick_phase_seconds_left: 20 duel_seconds_left: 100
            participants {preys: ['sus_scrofa', 'vulpes_vulpes'] picked_prey: 'sus_scrofa'}
            participants {picked_prey: 'canis_lupus'})");
        // The player's id is known only while the game runs, so it cannot stand in the text and is
        // filled in afterwards. Without it neither participant would be the player.
        info.mutable_participants(0)->mutable_player_info()->set_player_id(Manager::m.playerManager->PlayerId());
        info.mutable_participants(1)->mutable_player_info()->set_player_id(opponentId);
        return std::make_shared<DuelState>(info);
    }

    // The result is set before the window is set up, so the summary finds it there and need not
    // wait for a reply.
    static void ShowSummary(const std::string& result) {
        const auto duel = MakeDuel();
        duel->duelResultInfo.SetValue(std::make_shared<ClaimCurrentDuelReply>(Wire<ClaimCurrentDuelReply>(result)));
        Windows().Push<DuelSummaryWindow>()->Setup(*duel);
    }
};

// MakeDuel gives the player two preys, so the first two cards have something to show and the third
// has not.
TEST_F(DuelScreensTest, CardsWithoutAPreyAreHidden) {
    Windows().Push<SelectDuelAnimalWindow>()->Setup(MakeDuel());
    Play({"expect-visible pickCard2", "seconds 1", "expect-hidden pickCard3"});
}

TEST_F(DuelScreensTest, TheEndOfASwapFreesTheButtonsUnlessThePlayerGaveUp) {
    Windows().Push<DuelWindow>()->Setup(MakeDuel());
    // Five frames are still within the swap, when the hunt button must be locked. One second later
    // the swap is over and the button is free again.
    Play({"tap swapLureButton", "frames 5"});
    EXPECT_FALSE(Visible<Button>("DuelWindow/huntButton")->Interactable());
    game.Seconds(1);
    EXPECT_TRUE(Visible<Button>("DuelWindow/huntButton")->Interactable());
    EXPECT_EQ(meta::Backpack().CurrentLure()->PreyId(), "canis_lupus");

    // The second swap is still running when the player gives up. Two seconds outlast it, and its
    // end must not unlock the buttons that giving up has locked.
    Play({"tap swapLureButton", "tap forfeitButton", "tap concedeButton", "seconds 2"});
    for (const char* button : {"DuelWindow/huntButton", "swapLureButton", "forfeitButton"})
        EXPECT_FALSE(Visible<Button>(button)->Interactable()) << button;
}

TEST_F(DuelScreensTest, TheResultLocksTheHuntAndTheForfeitButNotTheLures) {
    const auto duel = MakeDuel();
    Windows().Push<DuelWindow>()->Setup(duel);
    Play({"seconds 1"});
    const auto button = [](const char* name) { return Visible<Button>(fmt::format("DuelWindow/{}", name)); };
    // The buttons are fetched before the result arrives, because the summary that follows may
    // cover them and they could then no longer be found as visible.
    const auto hunt = button("huntButton");
    const auto forfeit = button("forfeitButton");
    const auto swap = button("swapLureButton");
    // The window shares this duel, so it hears of the result through the value itself. The buttons
    // are checked with no frame between, which means they must change at once and not on the next
    // update.
    duel->duelResultInfo.SetValue(std::make_shared<ClaimCurrentDuelReply>(Wire<ClaimCurrentDuelReply>("result: WIN")));
    EXPECT_FALSE(hunt->Interactable());
    EXPECT_FALSE(forfeit->Interactable());
    EXPECT_TRUE(swap->Interactable());
    Play({"wait DuelSummaryWindow", "home"});
}

TEST_F(DuelScreensTest, OnlyTheOpponentsHuntsAreReported) {
    Windows().Push<DuelWindow>()->Setup(MakeDuel());
    // Player 8 takes no part in the duel and must leave no trace. For player 7 the sign of a
    // running hunt appears, then gives way to the score, with only the mark of the buff that was
    // used. The finished hunt is still visible after 4 seconds and gone 1.1 seconds later.
    Play(
        {R"(server push DuelBeginHunt {"playerId":8})", "seconds 1", "expect-hidden duringHunt",
         R"(server push DuelBeginHunt {"playerId":7})", "expect-visible duringHunt",
         R"(server push DuelHunt {"playerId":7,"success":true,"hunt":{"animal_id":"sus_scrofa","score":321,"buffs":["LUCK"]}})",
         "expect 321", "expect-visible luckMark", "expect-hidden sonarMark", "expect-hidden duringHunt", "seconds 4",
         "expect-visible huntFinished", "seconds 1.1", "expect-hidden huntFinished"});
}

// The three rounds differ only in the pack: none, one with the model id dodo, and one that names a
// model but carries no id. All of them must end on the main window with the same payment.
TEST_F(DuelScreensTest, AWinWithoutAUsablePackPaysOnceAndReturnsAtOnce) {
    for (const char* pack : {"", "granted_booster {model_id: 'dodo'}", "granted_booster {model_id: 'duel_small'}"}) {
        // The balance is read again in each round, since the round before has already added its
        // 25.
        const int coins = meta::Backpack().currenciesModel->Balance(SC);
        ShowSummary(fmt::format("result: WIN sc_reward: 25 conceded_by: {} {}", opponentId, pack));
        Play({"expect OPPONENT GAVE UP", "seconds 2"});
        const Ref<Button> button = Visible<Button>("continueButton");
        // Both presses come in the same frame, before the window can go away. The second must
        // neither pay again, which would give 50 instead of 25, nor disturb the return to the main
        // window, which is checked without waiting.
        button->onClick();
        button->onClick();
        EXPECT_TRUE(Windows().IsCurrentWindow(WindowKind::Main)) << pack;
        EXPECT_EQ(meta::Backpack().currenciesModel->Balance(SC), coins + 25) << pack;
        game.Frames(2);
    }
}

TEST_F(DuelScreensTest, TheRankBarEndsInTheNewRank) {
    // The ranks begin at 0, 90, 240, 480, 840 and 1350 trophies.
    struct Case {
        // The summary never gets the first number directly. The trophies are set to the second,
        // and the difference goes into the result, from which the old count follows.
        int before, after, rank;
        float fill;
    };
    // The fill is the share of the rank's span: 360 lies in 240 to 480, so 120 of 240 gives 0.5.
    // The top rank has no end, and there the larger of the two counts takes its place: going from
    // 1450 to 1400 leaves 50 of 100, or 0.5, while any gain ends at 1.
    const Case cases[] = {{10, 45, 1, 0.5f},  {45, 45, 1, 0.5f},  {80, 360, 3, 0.5f},    {250, 165, 2, 0.5f},
                          {1340, 1370, 6, 1}, {1400, 1430, 6, 1}, {1360, 1095, 5, 0.5f}, {1450, 1400, 6, 0.5f}};
    for (const auto& [before, after, rank, fill] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", before, after));
        // The player's trophies already hold the count after the duel when the summary opens, so
        // this must come before ShowSummary.
        Manager::m.playerManager->Model()->PublicInfo()->trophies.SetValue(after);
        ShowSummary(fmt::format("result: DRAW trophies_delta: {}", after - before));
        Play({"seconds 5", fmt::format("expect Rank {}", rank), fmt::format("expect {}", after),
              rank == 6 ? "expect Top rank" : "expect-no Top rank",
              rank == 6 ? "expect-hidden nextRankIcon" : "expect-visible nextRankIcon"});
        EXPECT_NEAR(Visible<Image>("rankBar/progressBar")->FillAmount(), fill, 0.001f);
        Play({"home"});
    }
}

}  // namespace
}  // namespace vantel
