/*
 * Follows the player's place in a championship from the first catch to the reward, and the ranking
 * requests around it. The place lives in the preferences, where 0 means none, and a badge tells of
 * news about it. Server commands and pushed notices change the standings, frames let the answers
 * arrive, and the presenter records which windows were shown.
 */
#include "engine/system/Preferences.h"
#include "meta/championships/ChampionshipManager.h"
#include "meta/championships/RankingManager.h"
#include "tests/online/OnlineTest.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

class ChampionshipsTest : public OnlineTest {
protected:
    ChampionshipsTest() {
        Server("advanced");
        LogIn();
    }

    static int Position() { return Preferences::GetInt("lastChampionshipPosition"); }
    int Badge() const { return m.championshipManager->rankingUpdatePosition->Amount(); }
};

TEST_F(ChampionshipsTest, ACatchEarnsAPlaceAndTheEndItsReward) {
    ChampionshipManager& manager = *m.championshipManager;
    // After the login there is no place yet, but the new championship itself is already worth a
    // badge.
    EXPECT_EQ(std::pair(Position(), Badge()), std::pair(0, 1));
    manager.TurnOffChampionshipNotification();
    EXPECT_EQ(Badge(), 0);

    // Taken from the championship's own list, so that the catch counts towards it.
    const auto animal = AnimalModel::GetModel(manager.CurrentChampionshipInfo().animals_ids(0));
    EXPECT_TRUE(manager.IsChampionshipAnimal(*animal));
    Server("catch " + animal->Id() + " 300");
    int64_t rank = 0;
    // The answer arrives during the frames below, so rank stays 0 if none comes. The call also has
    // effects of its own: it stores the place, raises the badge again and fills in the best
    // scores.
    manager.GetCurrentChampionshipData({this, [&](const auto& ranking, const auto& scores) {
                                            rank = ranking.self().rank();
                                            EXPECT_EQ(scores.scores(0).score(), 300);
                                        }});
    Frames(3);
    EXPECT_GT(rank, 0);
    EXPECT_EQ(std::pair(Position(), Badge()), std::pair(static_cast<int>(rank), 1));
    EXPECT_EQ(m.rankingManager->BestScores().at(animal->Id()).score(), 300);

    int started = 0;
    // Added only now, so the championship that was running at the login is not counted.
    manager.newChampionshipsStart.Add(this, [&] { ++started; });
    Skip(24h);
    EXPECT_EQ(started, 1);
    EXPECT_THAT(presenter->Take(), Contains("ChampionshipReward 300"));
    // The old place must not be carried into the next championship.
    EXPECT_EQ(Position(), 0);
}

TEST_F(ChampionshipsTest, ThePreviousStandingsAreFetchedOncePerChampionship) {
    int answers = 0;
    const auto open = [&] {
        m.championshipManager->GetPreviousChampionshipData({this, [&] { ++answers; }});
        Frames(2);
    };
    open();
    open();
    EXPECT_EQ(Received("GetPreviousChampionshipRankingRequest"), 1);
    // A notice about the current championships makes the stored standings out of date, even an
    // empty one. Of the three openings the first and the third therefore send a request, while the
    // second is answered from what is kept.
    Push(CurrentChampionshipsNotice());
    open();
    EXPECT_EQ(Received("GetPreviousChampionshipRankingRequest"), 2);
    EXPECT_EQ(answers, 3);
}

TEST_F(ChampionshipsTest, OnlyAPlayerWhoOvertakesPushesThePlaceDown) {
    // The place drops by one only if the other player comes from behind and ends at it or above.
    // From 7 to 3 passes 5, giving 6; from 4 to 2 was ahead already. A from of 0 means no place
    // before, so entering at 5 pushes down and entering at 6 does not. A start level with the
    // player, 5 to 1, does not count, and a player without a place stays at 0.
    const struct {
        int mine, from, to, expected;
    } moves[] = {{5, 7, 3, 6}, {5, 4, 2, 5}, {5, 0, 5, 6}, {5, 0, 6, 5}, {5, 5, 1, 5}, {0, 0, 1, 0}};
    for (const auto& move : moves) {
        // Set anew for each move, because the one before may have changed it.
        Preferences::SetInt("lastChampionshipPosition", move.mine);
        Push(Wire<ChampionshipBucketRankingUpdate>(
            fmt::format("player_id: -5 prevRank: {} rank: {}", move.from, move.to)));
        EXPECT_EQ(Position(), move.expected) << move.from << " to " << move.to;
    }
}

TEST_F(ChampionshipsTest, OnlyTheLatestClimbIsShown) {
    // The blank window holds the progress window back until both climbs have arrived. Only then
    // can the second replace the first.
    PushBlankWindow();
    for (const int rank : {4, 2}) {
        Push(Wire<ChampionshipBucketRankingUpdate>(
            fmt::format("player_id: {} rank: {}", m.playerManager->PlayerId(), rank)));
    }
    PopWindow();
    EXPECT_THAT(presenter->Take(), ElementsAre("ChampionshipProgress 2"));
}

TEST_F(ChampionshipsTest, RankingsComeBackWithWhatTheyWereAskedFor) {
    const auto elk = AnimalModel::GetModel("cervus_canadensis");
    std::vector<std::string> answers;
    // The callback receives the animal that was asked for along with the reply, so the caller need
    // not remember it. The location's ranking below does the same.
    m.rankingManager->SendAnimalRankingRequest(elk, {this, [&](const auto& reply, const auto& animal) {
                                                         EXPECT_EQ(reply.top(0).huntscore().animal_id(), animal->Id());
                                                         answers.push_back(animal->Id());
                                                     }});
    m.rankingManager->SendLocationRankingRequest(elk->Location(), {this, [&](const auto& reply, const auto& location) {
                                                                       EXPECT_EQ(reply.entries_size(),
                                                                                 std::ssize(location->Animals()));
                                                                       answers.push_back(location->Id());
                                                                   }});
    RankingManager::SendDuelLocalRankingRequest(
        {this, [&](const GetDuelsRankingReply& reply) { answers.push_back(reply.top(0).entry().country_code()); }});
    Frames();
    // The order is checked as well: answers come in the order of the requests, all within one
    // frame step. The local duel ranking is known by the player's own country.
    EXPECT_THAT(answers, ElementsAre("cervus_canadensis", "location_forest", ServerState().info().country_code()));
}

}  // namespace
}  // namespace vantel
