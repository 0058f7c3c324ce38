/*
 * Checks the competitions between players: championships, rankings and events, and the counting of
 * steps for event tasks. Most tests drive a running server with commands, let its time go by with
 * Pass, and compare the pushes a client would get with the replies to its requests. Take hands out
 * pushes once, so a later Take shows just what came since. The last test needs no server and calls
 * StepsOf on small contents of its own.
 */
#include "server/game/Deeds.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using namespace testing;

TEST_F(ServerTest, ChampionshipPushesKeepTheClientsPlaceTrueUntilItEnds) {
    const LoginReply login = LogInAdvanced();
    const auto ranking = [&] { return Ask<GetChampionshipRankingReply>(GetCurrentChampionshipRankingRequest()); };
    // Rank 0 stands for a player who has no catch in this championship yet.
    EXPECT_EQ(ranking().self().rank(), 0);
    for (const std::string& id : login.current_championship().animals_ids()) {
        // About a third of the possible points: enough for a place, but one that rivals can still
        // overtake, which the comparison with early relies on.
        server->Command(fmt::format("catch {} {}", id, content->animals.at(id).maxPoints * 0.35));
    }
    const int64_t early = ranking().self().rank();
    Pass(14h);

    // Follows the place as a client would, from the pushes alone. It starts at 0, and a rival's
    // update can't move it before the player's own has set it, because ranks start at 1.
    int place = 0;
    for (const auto& update : Take<ChampionshipBucketRankingUpdate>()) {
        if (update.player_id() == login.info().player_id()) {
            // An own update sets the place outright. A rival who passes pushes it down by one: at
            // place 5, a move from 8 to 3 gives 6, while a move from 3 to 2 changes nothing.
            place = update.rank();
        } else if (place >= update.rank() && place < update.prevrank()) {
            ++place;
        }
    }
    const GetChampionshipRankingReply late = ranking();
    EXPECT_EQ(place, late.self().rank());
    EXPECT_GT(place, early) << "the rivals hunt too";
    EXPECT_EQ(late.top_size(), 20);
    const auto leader =
        Make<GetCurrentChampionshipPlayerScoreRequest>(fmt::format("player_id: {}", late.top(0).entry().player_id()));
    int total = 0;
    const auto catches = Ask<GetChampionshipPlayerScoresReply>(leader);
    // The leader's score must be the sum of the catches listed for them, so the two replies can't
    // tell different stories.
    for (const HuntScore& score : catches.scores()) total += score.score();
    EXPECT_EQ(total, late.top(0).score());

    // It ends while the player is away: the pack comes with the notice, and is not listed a second time.
    server->Command("kick");
    Pass(2h);
    const LoginReply next = LogIn();
    const auto notice = Last<ChampionshipClaimedNotice>();
    EXPECT_GT(next.current_championship().ends(), login.current_championship().ends());
    EXPECT_THAT(next.unclaimed_packs(), IsEmpty());
    EXPECT_EQ(Ask<GetChampionshipRankingReply>(GetPreviousChampionshipRankingRequest()).self().rank(), notice.place());
    // The pack was not claimed, so from the second login on it is listed like any other.
    EXPECT_THAT(LogIn().unclaimed_packs(), ElementsAre(notice.reward()));
}

TEST_F(ServerTest, RankingsAndProfilesAgreeWithEachOther) {
    const int64_t ownId = LogIn().info().player_id();
    const auto request = Make<GetPreyRankingRequest>("animal_id: 'cervus_canadensis'");
    // Asked before the first catch, when the player has no row of their own to be shown.
    EXPECT_FALSE(Ask<GetPreyRankingReply>(request).has_self());
    server->Command("catch cervus_canadensis 500");

    const auto prey = Ask<GetPreyRankingReply>(request);
    EXPECT_EQ(prey.top(0).playerdata().player_id(), ownId);
    // Highest score first; the projection picks the score out of each row.
    EXPECT_TRUE(std::ranges::is_sorted(prey.top(), std::greater(), [](auto& row) { return row.huntscore().score(); }));
    const auto location =
        Ask<GetLocationPreyRankingReply>(Make<GetLocationPreyRankingRequest>("location_id: 'location_forest'"));
    ASSERT_EQ(location.entries_size(), 5);
    // The first of the location's animals is the one just caught, and its entry equals the
    // player's row in that animal's ranking. For the second, not caught yet, the own rank is 0.
    EXPECT_EQ(location.entries(0).entry(), prey.self());
    EXPECT_EQ(location.entries(1).self(), 0);

    const auto country = Ask<GetDuelsRankingReply>(GetDuelsCountryRankingRequest());
    for (const auto& row : country.top()) EXPECT_EQ(row.entry().country_code(), country.self().entry().country_code());
    const PlayerPublicInfo champion = Ask<GetDuelsRankingReply>(GetDuelsGlobalRankingRequest()).top(0).entry();
    const auto profile = Make<GetPlayerProfileStatsRequest>(fmt::format("player_id: {}", champion.player_id()));
    EXPECT_EQ(Ask<GetPlayerProfileStatsReply>(profile).player_info(), champion);
    const auto own = Ask<GetPlayerProfileStatsReply>(GetPlayerProfileStatsRequest());
    EXPECT_EQ(own.best_prey_info(), prey.self().huntscore());
    EXPECT_THAT(
        own.player_stats(),
        IsSupersetOf({Make<PlayerStatInfo>("player_stat_type: HUNTED_ANIMALS value: '1'"),
                      Make<PlayerStatInfo>("player_stat_type: MOST_HUNTED_ANIMAL value: 'cervus_canadensis:1'")}));
}

TEST_F(ServerTest, AnAdvancedPlayersHuntsAreOfSomeAnimal) {
    server->Command("advanced");
    LogIn();
    const auto own = Ask<GetPlayerProfileStatsReply>(GetPlayerProfileStatsRequest());
    std::map<PlayerStatType, std::string> stats;
    for (const PlayerStatInfo& stat : own.player_stats()) stats[stat.player_stat_type()] = stat.value();
    ASSERT_NE(stats[HUNTED_ANIMALS], "0");
    // All the hunts are put down to one animal, so both stats carry the same number: 40 hunts
    // would read "cervus_canadensis:40".
    EXPECT_EQ(stats[MOST_HUNTED_ANIMAL], "cervus_canadensis:" + stats[HUNTED_ANIMALS]);
}

class EventTest : public ServerTest {
protected:
    std::map<std::string, int64_t> TakeSteps() {
        std::map<std::string, int64_t> steps;
        // Of several updates for a task the last one stays, which is right because completions are
        // totals and not increments. The map sorts by task id, so expected lists must be in
        // alphabetical order.
        for (const auto& update : Take<EventTaskUpdateInfo>()) steps[update.task_id()] = update.completions();
        return steps;
    }
};

TEST_F(EventTest, TabsOpenByTaskAndByTimeAndThresholdsComeOnce) {
    const EventInfo ranked = LogInAdvanced().events(1);
    for (int hunt = 0; hunt < 5; ++hunt) server->Command("catch cervus_canadensis 100");
    EXPECT_THAT(TakeSteps(), ElementsAre(Pair("antler_star_sum", 10), Pair("trail_elk", 5)));
    EXPECT_EQ(Take<EventThresholdClaimedInfo>().size(), 1);

    server->Command("catch cervus_canadensis 500");
    // The sixth catch also reports antler_stars and trail_weight, which were silent during the
    // first five: their tab has opened through the tasks done before.
    EXPECT_THAT(TakeSteps(),
                ElementsAre(Pair("antler_star_sum", 20), Pair("antler_stars", 1), Pair("trail_weight", 480)));
    // The threshold claimed after the first five catches must not be announced again when the
    // score grows further.
    EXPECT_THAT(Take<EventThresholdClaimedInfo>(), IsEmpty());

    // The third group waits for time instead of tasks, and its animals differ: a lynx now moves
    // antler_snow.
    Pass(std::chrono::seconds(ranked.tasks_groups(2).unlocks_in()));
    server->Command("catch lynx_lynx 300");
    EXPECT_THAT(TakeSteps(), AllOf(Contains(Pair("antler_point_sum", 300)), Contains(Pair("antler_snow", 1)),
                                   Not(Contains(Key("antler_star_sum")))));
}

TEST_F(EventTest, EndsOnlyOnceTheClientCanTakeTheNews) {
    const EventInfo running = LogInAdvanced().events(1);
    server->Command("event step golden_antler antler_duels 10");
    EXPECT_EQ(Take<EventThresholdClaimedInfo>().size(), 2);
    server->Command("kick");
    // The event runs out while nobody is connected, and a minute more goes by.
    Pass(std::chrono::seconds(running.ends_in() + 60));

    const LoginReply back = LogIn();
    EXPECT_GT(back.events(0).ends_in(), 60) << "an event in which the player did nothing is simply replaced";
    // The event with a score is kept open for a moment, so that its end can be told to a connected
    // client.
    EXPECT_LE(back.events(1).ends_in(), 2);
    ForgetPushes();
    // Asked while the event still runs, to compare with the rank in its result.
    const auto ranking = Ask<GetEventRankingReply>(Make<GetEventRankingRequest>("event_id: 'golden_antler'"));
    // Longer than the 2 seconds left, yet nothing is sent: time alone doesn't end the event. The
    // Ping below does, as it shows that the client is listening, and the result comes before the
    // new event.
    Pass(3s);
    EXPECT_THAT(PushTypes(), IsEmpty());

    Ask<Pong>(Ping());
    EXPECT_THAT(PushTypes(), ElementsAre("EventClaimedInfo", "NewEventStartedInfo"));
    const auto result = Last<EventClaimedInfo>();
    EXPECT_EQ(result.score(), 300);
    EXPECT_EQ(result.rank(), ranking.self().rank());
    Claim(result.reward());
    const EventInfo next = Last<NewEventStartedInfo>().event();
    EXPECT_THAT(next.thresholds_claimed(), IsEmpty());
    // New ids, so that the offers of the two rounds can't be mistaken for each other.
    EXPECT_NE(next.offers(0).id(), running.offers(0).id());
}

TEST(DeedsTest, TasksCountOnlyWhatFitsTheirConditions) {
    const auto contentWith = [](std::string_view task) {
        // Doubled braces come out of fmt as single ones, and the innermost {} takes the task.
        // Braces inside the task itself, as in "place", are left alone because it is an argument.
        return vantel::ContentModel::Parse(fmt::format(
            R"({{"animals": {{"fox": {{"id": "fox", "rarity": "EPIC", "locationId": "wood"}}, "elk": {{"id": "elk"}}}},
                "events": {{"e": {{"tasksGroups": [{{"tasks": [{{{}}}]}}]}}}}}})",
            task));
    };
    // Needed for its animals; the task is a mere filler. The variable has to live as long as the
    // test, since fox refers into it.
    const auto animals = contentWith(R"("type": "LEVEL_UP")");
    const AnimalContentModel& fox = animals->animals.at("fox");
    const auto score = Make<HuntScore>("animal_id: 'fox' score: 300 weight: 7.6 stars: 5");
    // The player picked the elk but hunted a fox with 5 stars, and the task asking for such a fox
    // counts this duel.
    const auto won =
        Make<Duel>("result: WIN own {picked_prey: 'elk' hunts {animal_id: 'fox' stars: 5}} bot {picked_prey: 'fox'}");
    const deeds::Caught caught{fox, score, false};
    const struct {
        const char* task;
        Deed deed;
        // Zero means that a condition failed. A weight of 7.6 adds 8 to a sum, being rounded, but
        // doesn't meet a minimum of 8. Spending 20 HC counts as 20 for a task on any change and as
        // 0 for one on gains.
        int steps;
    } cases[] = {
        {R"("type": "ANIMAL_HUNT", "duel": "NOT_IN_DUEL", "animalRarity": "EPIC", "location": "wood", "animalStars": 5)",
         caught, 1},
        {R"("type": "ANIMAL_HUNT", "duel": "IN_DUEL")", caught, 0},
        {R"("type": "ANIMAL_HUNT", "duel": "UNSPECIFIED", "animalRarity": "RARE")", caught, 0},
        {R"("type": "ANIMAL_HUNT", "duel": "UNSPECIFIED", "animalWeight": 8)", caught, 0},
        {R"("type": "ANIMAL_BEST_CATCH", "duel": "UNSPECIFIED")", caught, 3},
        {R"("type": "CUMULATIVE_WEIGHT", "duel": "UNSPECIFIED")", caught, 8},
        {R"("type": "PLAY_DUEL", "result": "WIN", "animal": "fox", "animalStars": 5)", deeds::DuelPlayed{won, false},
         1},
        {R"("type": "PLAY_DUEL", "result": "WIN", "perfect": true)", deeds::DuelPlayed{won, false}, 0},
        {R"("type": "PLAY_DUEL", "result": "LOSE")", deeds::DuelPlayed{won, false}, 0},
        {R"("type": "LURE_GET", "rarityCondition": "EPIC")", deeds::CardsGained{fox, 4}, 4},
        {R"("type": "LURE_UPGRADE", "animal": "elk")", deeds::LureUpgraded{fox}, 0},
        {R"("type": "BUFF_GET")", deeds::BuffGained{LUCK, -1}, 0},
        {R"("type": "BUFF_USE", "buff": "LUCK", "duel": "IN_DUEL")", deeds::BuffUsed{LUCK, "wood", true}, 1},
        {R"("type": "BOOSTER_OPEN", "booster": "gold")", deeds::BoosterOpened{"wood"}, 0},
        {R"("type": "CHAMPIONSHIPS_FINISH", "place": {"min": 1, "max": 3})", deeds::ChampionshipFinished{4}, 0},
        {R"("type": "CUMULATIVE_CURRENCY_CHANGE", "currency": "HC")", deeds::CurrencyChanged{HC, -20}, 20},
        {R"("type": "CUMULATIVE_CURRENCY_CHANGE", "currency": "HC", "gain": true)", deeds::CurrencyChanged{HC, -20}, 0},
    };
    for (const auto& [task, deed, steps] : cases) {
        const auto content = contentWith(task);
        EXPECT_EQ(StepsOf(deed, *content->events.at("e").tasksGroups.at(0).tasks.at(0), 2, *content), steps) << task;
    }
}

}  // namespace
}  // namespace server
