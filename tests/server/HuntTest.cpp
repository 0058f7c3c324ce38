/*
 * Tests hunting in two ways: through a client that begins hunts, rerolls animals and submits
 * results, and by calling the scoring rules directly for the animals of the catalogue. The client
 * tests follow the server's pushes, limits, purchases and balances from one request to the next,
 * so their requests depend on order. The direct ones step through sizes and shots and check that
 * scores, stars and coins never fall as either grows. Where animals are drawn at random, the
 * bounds are wide shares of many draws.
 */
#include "server/content/Catalogue.h"
#include "server/game/Hunts.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using namespace testing;

// Keeps the order of the reply, which matters because chosen_prey is an index into it.
std::vector<std::string> AnimalsOf(const BeginHuntReply& reply) {
    std::vector<std::string> animals;
    for (const auto& prey : reply.preys()) animals.push_back(prey.animal_id());
    return animals;
}

TEST_F(ServerTest, PushesPreysAfterEverythingThatEmptiesTheClientsQueue) {
    LogInAdvanced();
    // Last also removes the push, so the check for no further push below sees just what the hunt
    // itself caused.
    const auto waiting = Last<CurrentPreyInfo>();
    EXPECT_THAT(AnimalsOf(Ask<BeginHuntReply>(BeginHuntRequest())), ElementsAreArray(waiting.preys_id()));
    EXPECT_THAT(Take<CurrentPreyInfo>(), IsEmpty());
    const auto rerolled = Ask<BeginHuntReply>(Make<BeginHuntRequest>("rerolled: true"));
    EXPECT_THAT(AnimalsOf(rerolled), ElementsAreArray(Last<CurrentPreyInfo>().preys_id()));

    // IsRefused is what sends the request. Take then reads up to the server's last message, so the
    // number counts the pushes caused by this request and by nothing earlier.
    const auto pushesAfter = [&](const WireMessage& request) {
        EXPECT_FALSE(IsRefused(request));
        return Take<CurrentPreyInfo>().size();
    };
    EXPECT_EQ(pushesAfter(Make<UpgradeLureRequest>("prey_id: 'vulpes_vulpes'")), 1);
    EXPECT_EQ(pushesAfter(Make<SetBuffEquippedRequest>("buff: LUCK equipped: true")), 1);
    EXPECT_EQ(pushesAfter(Make<EquipLureRequest>("prey_id: 'lynx_lynx'")), 1);

    // The hunt that is running keeps the animals that it began with.
    EXPECT_TRUE(IsRefused(Make<MinigameResultSubmitRequest>("success: true chosen_prey: 3")));
    const auto result =
        Ask<MinigameResultSubmitReply>(Make<MinigameResultSubmitRequest>("success: true chosen_prey: 2"));
    // Three newer lists have been pushed since the reroll, but the result still comes from the
    // list that the running hunt was given.
    EXPECT_EQ(result.result().animal_id(), rerolled.preys(2).animal_id());
    const auto next = Last<CurrentPreyInfo>();
    for (const std::string& id : next.preys_id()) {
        // The lynx lure equipped above decides where the next animals come from.
        EXPECT_EQ(content->animals.at(id).locationId, "location_snow");
    }

    server->Command("instant-kill");
    // 0 while the instant kill is waiting, -1 once a hunt has used it up; a failed hunt uses it up
    // too.
    EXPECT_EQ(Last<CurrentPreyInfo>().instant_kill(), 0);
    Hunt("success: false");
    EXPECT_EQ(Last<CurrentPreyInfo>().instant_kill(), -1);

    // Not in the middle of a hunt, which keeps its animals.
    const auto running = Ask<BeginHuntReply>(BeginHuntRequest());
    EXPECT_THROW(server->Command("instant-kill"), std::runtime_error);
    // The command that threw must leave no trace: no new list is pushed, and the running hunt
    // still ends with its own animal.
    EXPECT_THAT(Take<CurrentPreyInfo>(), IsEmpty());
    const auto ended =
        Ask<MinigameResultSubmitReply>(Make<MinigameResultSubmitRequest>("success: true chosen_prey: 1"));
    EXPECT_EQ(ended.result().animal_id(), running.preys(1).animal_id());
}

TEST_F(ServerTest, TheNextAnimalIsNeverTheOneLetGoAndTheLureStillCallsItsOwn) {
    LogInAdvanced();
    // The check sends the request as well, so this line is what equips the lure.
    ASSERT_FALSE(IsRefused(Make<EquipLureRequest>("prey_id: 'cervus_canadensis'")));
    std::string shown = Ask<BeginHuntReply>(BeginHuntRequest()).preys(0).animal_id();
    std::map<std::string, int> seen;
    for (int reroll = 0; reroll < 200; ++reroll) {
        const std::string next = Ask<BeginHuntReply>(Make<BeginHuntRequest>("rerolled: true")).preys(0).animal_id();
        // Compares with the animal just let go, not with all earlier ones; an animal may return
        // after another has been shown.
        EXPECT_NE(next, shown) << reroll;
        ++seen[next];
        shown = next;
    }
    // As no animal follows itself, the lure's own can come up in at most 100 of the 200 rerolls.
    // More than 40 shows that the lure still draws it, and more than two kinds that the rerolls do
    // not merely swap a pair.
    EXPECT_GT(seen["cervus_canadensis"], 40);
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(ServerTest, ANewcomersLureBringsCommonAnimalsMostlyAndRareOnesSometimes) {
    LogIn();
    Ask<AcceptPrivacyPolicyReply>(AcceptPrivacyPolicyRequest());
    std::map<vantel::Rarity, int> seen;
    constexpr int hunts = 400;
    for (int hunt = 0; hunt < hunts; ++hunt) {
        const auto begun = Ask<BeginHuntReply>(BeginHuntRequest());
        for (const auto& prey : begun.preys()) ++seen[content->animals.at(prey.animal_id()).rarity];
        // Ends the hunt, so that the next request begins a fresh one with newly drawn animals.
        Ask<MinigameResultSubmitReply>(Make<MinigameResultSubmitRequest>("success: false"));
    }
    // Three animals in each of 400 hunts make 1200: more than 900 have to be common, more than 60
    // rare, and fewer than 48 of the two rarest kinds together.
    const int animals = 3 * hunts;
    EXPECT_GT(seen[vantel::Rarity::COMMON], animals * 3 / 4);
    EXPECT_GT(seen[vantel::Rarity::RARE], animals / 20);
    for (int rarer = 1; rarer <= static_cast<int>(vantel::Rarity::LEGENDARY); ++rarer) {
        // The comparison is strict and a kind never seen counts 0, so two neighbouring kinds that
        // both stayed away would fail here.
        EXPECT_LT(seen[static_cast<vantel::Rarity>(rarer)], seen[static_cast<vantel::Rarity>(rarer - 1)]) << rarer;
    }
    EXPECT_LT(seen[vantel::Rarity::MYTHIC] + seen[vantel::Rarity::LEGENDARY], animals / 25);
}

TEST_F(ServerTest, SonarBracketsTheScoreAndEverySpawnCostsACharge) {
    // The test uses up exactly these five charges: one for the hunt begun next and four for the
    // rerolls in the loop. The sixth spawn then has no range, and the buff is no longer equipped.
    ASSERT_EQ(LogIn().buffs(SONAR).amount(), 5);
    Ask<SetBuffEquippedReply>(Make<SetBuffEquippedRequest>("buff: SONAR equipped: true"));
    Ask<BeginHuntReply>(BeginHuntRequest());
    // Among several animals each has a range of its own, and the one shot is held to its own.
    const std::vector<std::pair<const char*, int>> shots{{"0", 0}, {"1", 1}, {"1e9", 2}, {"nan", 0}};
    for (const auto& [combo, chosen] : shots) {
        const auto begun = Ask<BeginHuntReply>(Make<BeginHuntRequest>("rerolled: true"));
        // Guards the index below: the list must reach as far as the animal to be shot.
        ASSERT_GT(begun.preys_size(), chosen);
        const auto& prey = begun.preys(chosen);
        const auto request =
            Make<MinigameResultSubmitRequest>(fmt::format("success: true combo: {} chosen_prey: {}", combo, chosen));
        const HuntScore score = Ask<MinigameResultSubmitReply>(request).result();
        EXPECT_EQ(score.animal_id(), prey.animal_id());
        EXPECT_THAT(score.score(), AllOf(Ge(prey.min_points()), Le(prey.max_points()))) << combo << " " << chosen;
        EXPECT_THAT(score.buffs(), ElementsAre(SONAR));
    }
    EXPECT_EQ(Ask<BeginHuntReply>(BeginHuntRequest()).preys(0).max_points(), 0);
    const LoginReply after = LogIn();
    EXPECT_EQ(after.buffs(SONAR).amount(), 0);
    EXPECT_THAT(after.equipped_buffs(), IsEmpty());
}

TEST_F(ServerTest, PaysOnlyTheHuntsThatTheClientAddsUp) {
    const int limit = content->progress.rewardedHuntsLimit;
    // Leaves room for exactly one more paid hunt.
    server->Command(fmt::format("set rewarded-hunts {}", limit - 1));
    const int coins = LogIn().soft_currency();
    EXPECT_EQ(Hunt("success: false").sc_reward(), 0);
    const auto last = Hunt();
    // A reply tells the count before its own hunt. It is still one short of the limit here, so the
    // failed hunt was neither paid nor counted.
    EXPECT_EQ(last.rewarded_hunts(), limit - 1);
    EXPECT_GT(last.sc_reward(), 0);
    const auto over = Hunt();
    EXPECT_EQ(over.rewarded_hunts(), limit);
    // The balance has grown by the one paid hunt, so the hunt at the limit added nothing.
    EXPECT_EQ(LogIn().soft_currency(), coins + last.sc_reward());

    // Waits for the time that the server itself announced, after which the count starts again at
    // 0.
    Pass(std::chrono::seconds(over.seconds_till_rewarded_hunts_reset()));
    EXPECT_EQ(Hunt().rewarded_hunts(), 0);
}

TEST_F(ServerTest, TheIntroIsTodaysFirstRewardedHuntAndTheFirstCatchOfItsAnimal) {
    LogIn();
    // Fixes the animal before the intro is played, so that the hunt after it can be compared with
    // the intro's catch.
    server->Command(fmt::format("prey {}", elk));
    ComeThroughTheIntro();
    const auto intro = Last<BestHuntUpdate>();
    EXPECT_EQ(intro.animal_id(), elk);
    EXPECT_EQ(intro.hunt().score(), 234);

    // The count in the reply excludes this hunt, so 1 stands for the intro alone. The missing
    // badge shows that the animal was already known.
    const auto next = Hunt("success: true combo: 0");
    EXPECT_EQ(next.rewarded_hunts(), 1) << "the intro paid before it";
    EXPECT_THAT(next.badges(), Not(Contains(NEW_ANIMAL)));
    // The best hunt is the higher of the two: a second catch of 200 would leave 234, one of 300
    // would replace it.
    EXPECT_EQ(LogIn().best_hunts(0).score(), std::max(234, next.result().score()));
}

TEST_F(ServerTest, ANewcomerOpensEverythingWithinTwentyPoorHunts) {
    LogIn();
    const auto first = Hunt("success: true");
    EXPECT_THAT(first.badges(), ElementsAre(NEW_ANIMAL));
    EXPECT_EQ(Last<BestHuntUpdate>().hunt(), first.result());
    // Hunts two and three; the first was played above. Three weak hits are enough for level 2.
    for (int hunt = 1; hunt < 3; ++hunt) Hunt("success: true");
    EXPECT_EQ(Last<PlayerLevelInfo>().level(), 2);

    // Seventeen more make twenty in all. The level-ups are read after the last of them, so the
    // list covers the whole run.
    for (int hunt = 3; hunt < 20; ++hunt) Hunt("success: true");
    std::vector<std::string> unlocked;
    for (const LevelUpInfo& levelUp : Take<LevelUpInfo>()) {
        unlocked.insert(unlocked.end(), levelUp.unlocked_locations().begin(), levelUp.unlocked_locations().end());
        // Claimed before the new lure is tried below, so that what the rewards hold is already on
        // the account.
        Claim(levelUp.reward());
    }
    EXPECT_THAT(unlocked, ElementsAre("location_snow"));
    EXPECT_FALSE(IsRefused(Make<EquipLureRequest>("prey_id: 'rangifer_tarandus'"))) << "the way to the new location";
    EXPECT_EQ(Take<NewEventStartedInfo>().size(), 2);
    EXPECT_THAT(Take<ChampionshipScoreUpdate>(), Not(IsEmpty()));
}

TEST_F(ServerTest, ALevelsRewardListsEachAnimalAndTokenOnce) {
    LogIn();
    const auto levels = static_cast<int>(content->progress.levels.size());
    // One grant for each level from 2 to the last but one, hence levels - 2 level-ups: a table of
    // 10 entries gives 8.
    for (int level = 2; level < levels; ++level) server->Command("grant level");
    const auto levelUps = Take<LevelUpInfo>();
    ASSERT_EQ(std::ssize(levelUps), levels - 2);
    for (const LevelUpInfo& levelUp : levelUps) {
        std::map<std::string, int> seen;
        // Loose cards and tokens share one count with those inside the boosters, so an animal that
        // is listed both ways comes to 2 and fails, as does one listed twice in the same place.
        for (const auto& card : levelUp.reward().cards()) ++seen[card.prey_id()];
        for (const auto& tokens : levelUp.reward().weapon_tokens()) ++seen[tokens.weapon_token_id()];
        for (const auto& booster : levelUp.reward().boosters()) {
            for (const auto& card : booster.drawn_cards()) ++seen[card.prey_id()];
            for (const auto& tokens : booster.weapon_tokens()) ++seen[tokens.weapon_token_id()];
        }
        EXPECT_THAT(seen, Each(Pair(_, 1))) << "level " << levelUp.level();
    }
}

TEST_F(ServerTest, TraitsAreBoughtAlongTheTreeAndRerollsNeverLose) {
    const LoginReply before = LogInAdvanced();
    const auto& trait = content->weapons.at("rifle_forest").traits.at(0);
    const std::string names = "weapon_id: 'rifle_forest' trait_id: 'forest_weight'";
    Ask<UpgradeWeaponReply>(Make<UpgradeWeaponRequest>(names));
    // The same purchase a second time is refused; after that the trait's value moves through
    // rerolls alone.
    EXPECT_TRUE(IsRefused(Make<UpgradeWeaponRequest>(names)));

    double value = trait.startingValue;
    // One bulk reroll and two single ones, which is what the price at the end of the test adds up.
    for (const bool bulk : {true, false, false}) {
        const auto reply =
            Ask<RerollWeaponTraitReply>(Make<RerollWeaponTraitRequest>(fmt::format("{} bulk: {}", names, bulk)));
        EXPECT_EQ(reply.rolls_size(), bulk ? content->settings.weaponsSettings.traitRerollBulkSize : 1);
        // The small margin allows for rounding in the values sent.
        EXPECT_THAT(reply.rolls(), Each(Le(trait.levels.at(0).maxValue + 1e-6)));
        // Keeps the best value so far, beginning with the starting one. From 5, rolls of 3 and 4
        // leave 5 and a roll of 6 raises it to 6; the reply has to agree after each request.
        value = std::max(value, std::ranges::max(reply.rolls()));
        EXPECT_EQ(reply.finalvalue(), value);
    }
    const LoginReply after = LogIn();
    // A new login reads the value from the account, not from the reply to the reroll.
    EXPECT_EQ(after.weapons(0).upgrades(0).value(), value);
    EXPECT_EQ(after.weapon_tokens(0).amount(), before.weapon_tokens(0).amount() - trait.price);
    EXPECT_EQ(after.soft_currency(),
              before.soft_currency() - trait.rerollBulkPrice.at(SC) - 2 * trait.rerollPrice.at(SC));
}

TEST_F(ServerTest, ABetterShotNeverScoresLessAndTheStarsTellTheAnimalsSize) {
    const Catalogue catalogue{options.contentFile, options.textsDir};
    // A miss, any other hit, a head shot, and one with a trait that makes shots count more.
    const std::vector<double> shots = {0, 0.3, 1, 1.2};
    for (const auto& [id, animal] : catalogue.Content().animals) {
        HuntScore smaller;
        for (int step = 0; step <= 20; ++step) {
            // Twenty-one sizes from 0 to 1 in steps of 0.05, both ends included.
            const double growth = step / 20.0;
            std::vector<HuntScore> scores;
            for (const double combo : shots)
                scores.push_back(hunts::Score(catalogue.ServerRules(), animal, growth, combo));
            for (size_t better = 1; better < scores.size(); ++better) {
                EXPECT_GE(scores[better].score(), scores[better - 1].score()) << id << " at " << growth;
                // What the shot earned is in the points alone: the stars and the weight are the animal's.
                EXPECT_EQ(scores[better].stars(), scores[0].stars()) << id << " at " << growth;
                EXPECT_EQ(scores[better].weight(), scores[0].weight()) << id << " at " << growth;
            }
            // What the size earned: a larger animal never has fewer points or stars for the same shot.
            EXPECT_GE(scores[1].score(), smaller.score()) << id << " at " << growth;
            EXPECT_GE(scores[1].stars(), smaller.stars()) << id << " at " << growth;
            EXPECT_THAT(scores[1].stars(), testing::AllOf(testing::Ge(1), testing::Le(10))) << id;
            // Becomes the measure for the next size. At the first size `smaller` is still an empty
            // score, so there is nothing yet to fall below.
            smaller = scores[1];
        }
    }
}

TEST_F(ServerTest, ALuresAverageCatchIsWhatItsHuntsScore) {
    const Catalogue catalogue{options.contentFile, options.textsDir};
    // The album and the upgrade show the weight and the stars of the catch halfway up a level's spread of sizes.
    for (const auto& [id, animal] : catalogue.Content().animals) {
        for (size_t level = 0; level < animal.lureLevels.size(); ++level) {
            const auto& lure = animal.lureLevels[level];
            // The size is the mean of the level's spread. The shot may be any, since stars and
            // weight do not depend on it.
            const HuntScore median = hunts::Score(catalogue.ServerRules(), animal, lure.spawnParams.mean, 1);
            EXPECT_EQ(lure.averageStars, median.stars()) << id << " at level " << level;
            // Stars have to be equal, while the stored weight may be off by up to 0.051.
            EXPECT_NEAR(lure.avaregeWeight, median.weight(), 0.051) << id << " at level " << level;
        }
    }
}

TEST_F(ServerTest, ARarerKindAndABetterCatchPayMore) {
    const Catalogue catalogue{options.contentFile, options.textsDir};
    const Rules& rules = catalogue.ServerRules();
    const std::vector<double> shots = {0, 0.3, 1, 1.2};
    const auto& levels = catalogue.Content().progress.levels;
    // The first and the last level stand for the ends of the table; those between are not tried.
    for (const auto& level : {levels.front(), levels.back()}) {
        for (const auto& [location, _] : catalogue.Content().locations) {
            // The poorest and the best pay of each animal of the location, by rarity.
            std::map<vantel::Rarity, std::pair<int, int>> pays;
            for (const AnimalContentModel* animal : catalogue.AnimalsOf(location)) {
                // Keeps one value per shot, so that a size is compared with the next smaller one
                // for the same shot, while `worse` compares the shots within one size.
                std::vector<int> smaller(shots.size(), 0);
                for (int step = 0; step <= 20; ++step) {
                    int worse = 0;
                    for (size_t shot = 0; shot < shots.size(); ++shot) {
                        const HuntScore score = hunts::Score(rules, *animal, step / 20.0, shots[shot]);
                        const int coins = hunts::Coins(rules, level, *animal, score);
                        EXPECT_GE(coins, worse) << animal->id << " at " << step << " with " << shots[shot];
                        EXPECT_GE(coins, smaller[shot]) << animal->id << " at " << step << " with " << shots[shot];
                        // One assignment moves both measures on: `worse` for the next shot,
                        // `smaller` for this shot at the next size.
                        worse = smaller[shot] = coins;
                    }
                }
                const int poorest = hunts::Coins(rules, level, *animal, hunts::Score(rules, *animal, 0, 0));
                // After the loop the last entry holds the pay of the largest size with the best
                // shot, which the checks above make the highest. The poorest is a miss at size 0.
                pays.emplace(animal->rarity, std::pair(poorest, smaller.back()));
            }
            for (auto rarer = std::next(pays.begin()); rarer != pays.end(); ++rarer) {
                // The map is sorted by rarity, so neighbours are compared even when a location
                // lacks a kind. If the commoner kind pays 10 to 40, the rarer one has to start at
                // 41 or more.
                EXPECT_GT(rarer->second.first, std::prev(rarer)->second.second)
                    << location << ": " << static_cast<int>(rarer->first) << " against the kind below it";
            }
        }
    }
}

}  // namespace
}  // namespace server
