/*
 * Hands made-up server replies to the ranking and championship windows and reads back the texts
 * they show. The tests begin on the main screen that the fixture has reached, and most tap their
 * way to a window first, because the panel that takes the reply is looked up in the open window. A
 * reply is written as message text, so a field left out stands for one that the server did not
 * send. Where the order of rows is no part of the rule, the texts are compared unordered.
 */
#include "core/assets/TemplateManager.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "meta/ports/Presenter.h"
#include "screens/championships/ChampionshipRewardIcons.h"
#include "screens/championships/ChampionshipWindow.h"
#include "screens/rankings/AnimalRankingPanel.h"
#include "screens/rankings/DetailedAnimalRanking.h"
#include "screens/rankings/RankingWindow.h"
#include "tests/online/OnlineTest.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;

/// For the replies that the local server never gives.
using RankingScreensTest = ScreenTest;

// Of the six entries three remain: one has no entry, one names an unknown animal and one lacks its
// player data. Each of these must drop out alone, without taking its neighbours along.
TEST_F(RankingScreensTest, AnimalRowsRoundHalvesToEvenAndBrokenOnesAreSkipped) {
    Play({"tap rankingButton", "expect Wild", "seconds 1"});
    const auto panel = Windows().GetWindow<RankingWindow>()->CurrentPanel().As<AnimalRankingPanel>();
    panel->OnLocationRankingReply(Wire<GetLocationPreyRankingReply>(R"(entries [
        {self: 5},
        {self: 5 entry {playerData {} huntScore {animal_id: 'dodo'}}},
        {self: 5 entry {huntScore {animal_id: 'sus_scrofa'}}},
        {self: 999 entry {score: 12.5 playerData {} huntScore {animal_id: 'sus_scrofa'}}},
        {self: 1000 entry {score: 12.6 playerData {} huntScore {animal_id: 'canis_lupus'}}},
        {entry {score: 13.5 playerData {} huntScore {animal_id: 'lynx_lynx'}}}])"),
                                  nullptr);
    // Halves go to the even neighbour: 12.5 shows 12 and 13.5 shows 14, while 12.6 simply becomes
    // 13. Rounding halves up would give 13 twice.
    EXPECT_THAT(Texts("AnimalRankingElement/points"), testing::UnorderedElementsAre("12", "13", "14"));
    // The player's own place is written out up to 999; 1000 turns into "999+", and a reply without
    // the place gives dashes.
    EXPECT_THAT(Texts("AnimalRankingElement/positionText"), testing::UnorderedElementsAre("999", "999+", "---"));
}

TEST_F(RankingScreensTest, AnAnimalsHuntersLackingAPlayerOrACatchAreSkipped) {
    Play({"tap rankingButton", "tap \"Wild Boar\"", "seconds 1"});
    const auto ranking = Windows().GetWindow<RankingWindow>()->GetComponentInChildren<DetailedAnimalRanking>();
    // Rank 1 lacks the player and rank 2 the catch, so rank 3 with its score of 70 is the only
    // complete row.
    ranking->OnRankingReply(Wire<GetPreyRankingReply>(R"(top [
        {rank: 1 huntScore {score: 90}},
        {rank: 2 playerData {player_id: 7}},
        {rank: 3 playerData {player_id: 8} huntScore {score: 70 stars: 4}}])"),
                            AnimalModel::GetModel("sus_scrofa"));
    EXPECT_THAT(Texts("DetailedAnimalRankingElement/points/amount"), ElementsAre("70"));
    // Without its own entry the player stands last, unplaced.
    EXPECT_THAT(Texts("detailed/playerSlot/positionText"), ElementsAre("---"));
    Play({"expect-visible detailed/playerSlot/currentPlayerBackground"});
}

TEST_F(RankingScreensTest, OnlyTheLastChoiceFillsTheDuelRanking) {
    Play({"tap rankingButton", "tap rankings_tab_duels", "seconds 2", "tap localRanking", "seconds 1"});
    const auto countrymen = Texts("DuelRankingElement/playerNameTMP");
    // Both handlers run back to back with no frames in between, so the global choice is overtaken
    // at once by the local one. The list must then hold the same names as before, neither the
    // global ones nor both sets.
    for (const char* choice : {"globalRanking", "localRanking"})
        Inspector::FindVisible(choice).at(0)->GetComponent<Button>()->onClick();
    EXPECT_THAT(Texts("DuelRankingElement/playerNameTMP"), testing::UnorderedElementsAreArray(countrymen));
}

TEST_F(RankingScreensTest, AChampionshipSkipsUnknownAnimalsAndKeepsTheFirstScore) {
    Play({"tap championshipButton", "seconds 1"});
    Windows().GetWindow<ChampionshipWindow>()->Setup(
        Wire<GetChampionshipRankingReply>(R"(
            animals_ids: ['dodo', 'sus_scrofa', 'canis_lupus']
            top [{rank: 1 score: 50}, {rank: 2 score: 41.9 entry {player_id: 7}}])"),
        Wire<GetChampionshipPlayerScoresReply>(
            "scores [{animal_id: 'sus_scrofa' score: 30}, {animal_id: 'sus_scrofa' score: 99}]"));
    // Three animal ids give two texts, as the unknown one gets no row. The boar has two scores and
    // shows the first, 30; the wolf has none and shows 0.
    EXPECT_THAT(Texts("pointsText"), ElementsAre("30", "0"));
    // Rank 1 has no entry and is left out. The score 41.9 is cut to 41, unlike the animal rows,
    // which round.
    EXPECT_THAT(Texts("ChampionshipRankingElement/amount"), ElementsAre("41"));
    EXPECT_THAT(Texts("playerSlot/positionText"), ElementsAre("---"));
}

TEST_F(RankingScreensTest, ThePreviousChampionshipReplacesTheCurrentOne) {
    // The catch is made before the championship ends, so its 1187 points belong to the previous
    // one and must not show in the current one.
    Play({"server catch lynx_lynx 1187", "home", "server championship end", "home", "tap championshipButton",
          "expect-visible timerParent", "expect-no 1187"});
    const size_t animals = Texts("pointsText").size();
    Windows().GetWindow<ChampionshipWindow>()->GetPreviousChampionshipData();
    Play({"expect 1187", "expect-hidden timerParent"});
    // An equal count shows that the rows were replaced; adding the previous championship's animals
    // to those already there would raise it.
    EXPECT_EQ(Texts("pointsText").size(), animals);
}

TEST_F(RankingScreensTest, TheBetterThePlaceTheMoreAdornedItsCup) {
    for (const auto& [place, adornments] : {std::pair(1, 3), {2, 2}, {3, 1}, {4, 0}}) {
        Presenter::Current().ShowChampionshipProgress(place);
        Play({"seconds 2", fmt::format("expect PLACE {} IN THE CHAMPIONSHIP!", place)});
        // The parts are listed from the most common to the rarest, and `rank` counts through them.
        // For place 2 with two adornments the ribbon (0) and the laurel (1) must be visible and
        // the wings (2) not; for place 4 none may be.
        int rank = 0;
        for (const char* part : {"emblem/ribbon", "laureLeft", "wings"})
            EXPECT_EQ(!Inspector::FindVisible(part).empty(), rank++ < adornments) << place << part;
        Play({"home"});
    }
}

TEST_F(RankingScreensTest, AClaimedRewardIconReportsBothPartsOfItsAnimation) {
    const auto icon =
        TemplateManager::CreateFromTemplate<elements::ChampionshipRewardIcon>(&Windows().GetCurrentWindow()->Host());
    std::string heard;
    icon->FillCard();
    // The callbacks have to be in place before Animate runs. Both append to one string, so the
    // final comparison checks their order and that each came exactly once.
    icon->SetupAnimationCallbacks({icon, [&] { heard += "part "; }}, {icon, [&] { heard += "end"; }});
    Play({"expect-visible cardSlot", "expect-hidden nonCardContainer"});
    icon->Animate();
    game.Seconds(1);
    EXPECT_EQ(heard, "part end");
}

TEST_F(RankingScreensTest, AnEndWithoutRewardsJustCloses) {
    Presenter::Current().ShowChampionshipReward(57, 12, {}, {}, "");
    Play({"expect No reward this time", "expect-no Your rewards", "expect 57", "tap \"CONTINUE\"",
          "wait MainWindow 0.2"});
    // Without a score there was no place.
    Presenter::Current().ShowChampionshipReward(0, 0, {}, {}, "");
    // The first reward window was closed and the main window awaited above, so the dashes read
    // next can only come from this second one.
    Play({"wait ChampionshipRewardWindow", "seconds 1"});
    EXPECT_THAT(Texts("positionAmount"), testing::ElementsAre("---"));
}

}  // namespace
}  // namespace vantel
