/*
 * Draws the animals that wait for the player, runs a hunt on them and settles its result.
 * `RenewPreys` stores preys with a raw growth; `Begin` copies them into a `RunningHunt`, adding
 * the effects of buffs and traits; `Finish` scores the chosen one, pays, records the catch and
 * draws new preys. The hunt keeps its own list of buffs and its duel's id, so what the player
 * equips meanwhile does not alter it. `Score` is the common measure: growth from 0 to 1 sets size,
 * weight and stars, and the combo affects the points alone.
 */
#include "server/game/Hunts.h"

#include <cmath>

#include "server/game/Backpack.h"
#include "server/game/Championships.h"
#include "server/game/Chance.h"
#include "server/game/Duels.h"
#include "server/game/Events.h"
#include "server/game/Gear.h"
#include "server/game/Progress.h"
#include "server/game/Rankings.h"

namespace server::hunts {

namespace {

/// Weights are given to ten grams.
constexpr double weightSteps = 100;
/// So that an animal that is exactly worth a number of stars gets no more.
constexpr double starsRounding = 1e-9;

bool Has(const RunningHunt& hunt, Buff buff) {
    return std::ranges::count(hunt.buffs(), buff) > 0;
}

/// The lure's animal by its level's chance, else any of its location by rarity, the lure's own too, so that the common
/// animals come most often whatever the lure; never `unwanted`, while another may come.
const AnimalContentModel& DrawAnimal(Turn& turn, bool isFirst, std::string_view unwanted) {
    // A steered prey overrides everything, a duel and `unwanted` included; an id that the content
    // lacks throws.
    if (!turn.world.steering.prey.empty()) return turn.content.animals.at(turn.world.steering.prey);
    const AnimalContentModel& lured = turn.content.animals.at(turn.player.equipped_lure());
    const bool isHelped = ValueOr(turn.player.buffs(), CHANCE).equipped();
    const float chance = gear::LureLevel(turn, lured).spawnChance + (isHelped ? turn.rules.hunt.chanceBuff : 0);
    // A duel is too short to wait for the right animal, and only its two animals count in it: letting one go brings
    // the other.
    if (isFirst && duels::IsRunning(turn)) {
        return turn.content.animals.at(lured.id != unwanted ? lured.id : duels::OtherDuelAnimal(turn, lured.id));
    }
    // A hit on an unwanted lure animal falls through to the draw by rarity.
    const bool isLured = turn.random.Value() < chance;
    if (isLured && lured.id != unwanted) return lured;

    auto strays = turn.catalogue.AnimalsOf(lured.locationId);
    // The list is a copy, so erasing from it leaves the catalogue alone.
    std::erase_if(strays, [&](const auto* animal) { return animal->id == unwanted; });
    // The unwanted animal was the only one of its location, so it has to come again.
    if (strays.empty()) return lured;
    return *DrawWeighted(turn.random, strays,
                         [&](const auto* animal) { return ValueOr(turn.rules.hunt.strayWeights, animal->rarity); });
}

/// Spends a charge of every equipped buff, as the client does whenever preys appear.
void UseBuffs(Turn& turn, RunningHunt& hunt) {
    const std::string& location = turn.content.animals.at(turn.player.equipped_lure()).locationId;
    for (int type = Buff_MIN; type <= Buff_MAX; ++type) {
        // A number without an entry in the player's buffs counts as not equipped.
        if (!ValueOr(turn.player.buffs(), type).equipped()) continue;
        const auto buff = static_cast<Buff>(type);
        // From here on the hunt's list decides, through `Has`, whether a buff works, even once its
        // last charge is spent.
        hunt.add_buffs(buff);
        backpack::AddBuff(turn, buff, -1);
        events::Count(turn, deeds::BuffUsed{buff, location, hunt.duel_id() != 0});
    }
}

// Bonuses add up before they multiply: a growth of 0.5 with bonuses of 0.2 becomes 0.6, and 1 is
// the cap. The luck prize then closes part of the gap to 1, so with a `prizeGrowth` of 0.5 that
// 0.6 becomes 0.8.
double BoostedGrowth(Turn& turn, const RunningHunt& hunt, const AnimalContentModel& animal, double growth) {
    const HuntRules& rules = turn.rules.hunt;
    const auto trait = [&](std::string_view type) { return gear::TraitBonus(turn, animal, type); };
    double bonus = trait("animal_weight") + trait("animal_specific_weight") + trait("animal_rarity_weight");
    if (Has(hunt, WEIGHT)) bonus += rules.weightBuff + trait("improved_weight_buff");
    growth = std::min(1.0, growth * (1 + bonus));

    const double prizeChance = rules.luckBuff + trait("improved_luck") + trait("improved_luck_rarity");
    // Without the buff the second operand is not evaluated, so no random number is used up.
    if (Has(hunt, LUCK) && turn.random.Value() < prizeChance) growth += (1 - growth) * rules.prizeGrowth;
    return growth;
}

// The trait scales the combo, so it does nothing for a combo of 0 and can lift a full one above 1,
// which brings more than `maxPoints`.
HuntScore ScoreShot(const Turn& turn, const Prey& prey, double combo) {
    const AnimalContentModel& animal = turn.content.animals.at(prey.animal_id());
    return Score(turn.rules, animal, prey.growth(), combo * (1 + gear::TraitBonus(turn, animal, "hunt_combo")));
}

BeginHuntReply::PreysInfo Describe(const Turn& turn, const RunningHunt& hunt, const Prey& prey) {
    const AnimalContentModel& animal = turn.content.animals.at(prey.animal_id());
    BeginHuntReply::PreysInfo info;
    info.set_animal_id(animal.id);
    info.set_hp(static_cast<int>(std::ceil(animal.hp)));
    info.set_combo_hp(static_cast<int>(std::ceil(animal.comboHp)));
    if (Has(hunt, SONAR)) {
        const double sharpness = std::min(1.0, gear::TraitBonus(turn, animal, "improved_sonar"));
        // The sonar shows the points without a combo and with a full one, widened by the blur. A
        // `sonarBlur` of 0.5 and a trait of 0.5 give 0.25, so 400 and 800 are shown as 300 and
        // 1000. A trait of 1 or more removes the blur.
        const double blur = turn.rules.hunt.sonarBlur * (1 - sharpness);
        info.set_min_points(static_cast<int>(ScoreShot(turn, prey, 0).score() * (1 - blur)));
        info.set_max_points(static_cast<int>(std::ceil(ScoreShot(turn, prey, 1).score() * (1 + blur))));
    }
    return info;
}

/// Starts the count of rewarded hunts afresh when a new day has begun since the last, and returns today.
Period CountRewardedFromToday(Turn& turn) {
    const Period today = RewardPeriod(turn);
    // Days are compared by index, so the count restarts at the first call of a new day, with no
    // timer involved.
    if (turn.player.rewarded_day() != today.index) turn.player.set_rewarded_hunts(0);
    turn.player.set_rewarded_day(today.index);
    return today;
}

/// Fills in the count of rewarded hunts, and pays for a catch while that is below the limit.
void Pay(Turn& turn, MinigameResultSubmitReply& reply) {
    const vantel::ProgressContentModel& progress = turn.content.progress;
    const Period today = CountRewardedFromToday(turn);
    // The count without this hunt: the client adds the coins exactly when it is below the limit.
    reply.set_rewarded_hunts(turn.player.rewarded_hunts());
    reply.set_seconds_till_rewarded_hunts_reset(turn.SecondsUntil(today.End()));

    const int limit =
        progress.rewardedHuntsLimit + static_cast<int>(gear::TraitTotal(turn, "increased_rewarded_hunts"));
    // A miss has no result and is neither paid nor counted. With a limit of 10, the counts 0 to 9
    // are paid, which makes ten hunts.
    if (!reply.has_result() || reply.rewarded_hunts() >= limit) return;

    const AnimalContentModel& animal = turn.content.animals.at(reply.result().animal_id());
    // `Finish` pays before it adds experience, so the level is the one at which the hunt was
    // played.
    const auto& level = progress.levels.at(progress::Level(turn));
    reply.set_sc_reward(Coins(turn.rules, level, animal, reply.result()) +
                        static_cast<int>(gear::TraitBonus(turn, animal, "increased_currency_reward")));
    turn.player.set_rewarded_hunts(reply.rewarded_hunts() + 1);
    backpack::Earn(turn, SC, reply.sc_reward());
}

// Compares with the records as they were before this catch, so it has to run before `Keep`. With
// records of 500 in the same location and 700 elsewhere, a first catch worth 600 earns
// `NEW_ANIMAL` and `PLAYER_LOCATION_RECORD`, but not `PLAYER_RECORD`.
std::vector<BadgeType> Badges(const Turn& turn, const HuntScore& score) {
    const AnimalContentModel& animal = turn.content.animals.at(score.animal_id());
    const auto& records = turn.player.best_hunts();
    // Equalling the player's own record earns nothing.
    if (score.score() <= ValueOr(records, animal.id).score()) return {};

    int ownBest = 0;
    int ownBestHere = 0;
    int worldBest = 0;
    for (const auto& [id, other] : turn.content.animals) {
        const int points = ValueOr(records, id).score();
        ownBest = std::max(ownBest, points);
        if (other.locationId == animal.locationId) ownBestHere = std::max(ownBestHere, points);
        worldBest = std::max({worldBest, points, rankings::BestRivalScore(turn, other)});
    }
    std::vector<BadgeType> badges = {records.contains(animal.id) ? PLAYER_ANIMAL_RECORD : NEW_ANIMAL};
    // A best of 0 means no earlier catch, and there is no record to beat then.
    if (ownBestHere > 0 && score.score() > ownBestHere) badges.push_back(PLAYER_LOCATION_RECORD);
    if (ownBest > 0 && score.score() > ownBest) badges.push_back(PLAYER_RECORD);
    // The player's own record was beaten above, so just the rivals are left to compare.
    if (score.score() > rankings::BestRivalScore(turn, animal)) badges.push_back(WORLD_ANIMAL_RECORD);
    if (score.score() > worldBest) badges.push_back(WORLD_RECORD);
    return badges;
}

}  // namespace

void RenewPreys(Turn& turn, std::string_view unwanted) {
    auto& info = turn.Push<CurrentPreyInfo>();
    turn.player.clear_preys();
    for (int index = 0; index < turn.rules.hunt.preys; ++index) {
        // `unwanted` holds for the first prey alone; the others may be any animal.
        const AnimalContentModel& animal = DrawAnimal(turn, index == 0, index == 0 ? unwanted : "");
        Prey& prey = *turn.player.add_preys();
        prey.set_animal_id(animal.id);
        prey.set_growth(DrawGrowth(turn, animal));
        info.add_preys_id(animal.id);
    }
    // Gives the index of the prey that falls at once, the first, or -1 for none. In a duel the
    // bonus is withheld but not lost.
    info.set_instant_kill(turn.player.has_instant_kill() && !duels::IsRunning(turn) ? 0 : -1);
}

// The lure's level shapes the distribution for an owned lure, the location's default for any other
// animal. A lognormal draw has no upper bound, hence the clamp.
double DrawGrowth(Turn& turn, const AnimalContentModel& animal) {
    const vantel::LognormalParams& params = backpack::OwnsLure(turn, animal.id)
                                                ? gear::LureLevel(turn, animal).spawnParams
                                                : turn.content.locations.at(animal.locationId).defaultSpawnParams;
    return std::clamp(Draw(turn.random, params), 0.0, 1.0);
}

// With a `smallestShare` of 0.2, a growth of 0.5 gives a size of 0.6. At a `comboShare` of 0.5 and
// 1000 `maxPoints` that is 300 points without a combo and 600 with a full one.
HuntScore Score(const Rules& rules, const AnimalContentModel& animal, double growth, double combo) {
    const HuntRules& hunt = rules.hunt;
    const double size = std::lerp(hunt.smallestShare, 1, growth);
    HuntScore score;
    score.set_animal_id(animal.id);
    // At least one point, because a score of 0 stands for no record elsewhere.
    score.set_score(
        std::max(1, static_cast<int>(std::round(size * (1 - hunt.comboShare * (1 - combo)) * animal.maxPoints))));
    score.set_weight(std::round(std::lerp(animal.minWeight, animal.maxWeight, growth) * weightSteps) / weightSteps);
    // The stars rate the animal among its kind, as its weight does; what the shot earned is in the points alone.
    const int stars = static_cast<int>(std::ceil(size * hunt.starsAtMaxPoints - starsRounding));
    score.set_stars(std::clamp(stars, 1, hunt.maxStars));
    return score;
}

// Turns the formula for size round: with a smallest share of 0.2, a share of 0.6 is a growth of
// 0.5. Smaller shares count as growth 0. `smallestShare` must be below 1, or this divides by zero.
HuntScore ScoreOfShare(const Rules& rules, const AnimalContentModel& animal, double share) {
    const double smallest = rules.hunt.smallestShare;
    return Score(rules, animal, std::clamp((share - smallest) / (1 - smallest), 0.0, 1.0), 1);
}

int Coins(const Rules& rules, const vantel::LevelsProgressContentModel& level, const AnimalContentModel& animal,
          const HuntScore& score) {
    const double share = std::min(1.0, static_cast<double>(score.score()) / animal.maxPoints);
    // May exceed 1, and `lerp` then goes on past `huntMaxSc`. For 10 to 30 coins, a share of 0.5
    // with 0.25 per rarity and rarity 2 gives 30, and a full share gives 40.
    const double place = share + rules.hunt.coinsPerRarity * static_cast<int>(animal.rarity);
    return static_cast<int>(std::round(std::lerp(level.huntMinSc, level.huntMaxSc, place)));
}

Period RewardPeriod(const Turn& turn) {
    return Period::At(turn.now, day, turn.content.progress.rewardedHuntsResetOffset * second);
}

namespace {

/// Keeps the catch when it is the best of its animal, and counts it in the statistics.
void Keep(Turn& turn, const AnimalContentModel& animal, const HuntScore& score) {
    // An equal score leaves the older catch in place and pushes nothing, but is still counted
    // below.
    if (score.score() > ValueOr(turn.player.best_hunts(), animal.id).score()) {
        (*turn.player.mutable_best_hunts())[animal.id] = score;
        auto& update = turn.Push<BestHuntUpdate>();
        update.set_animal_id(animal.id);
        *update.mutable_hunt() = score;
        update.set_rank(rankings::PlaceWith(turn, animal));
    }
    turn.player.set_hunted_animals(turn.player.hunted_animals() + 1);
    ++(*turn.player.mutable_hunts_by_animal())[animal.id];
}

}  // namespace

// Pays a fixed reward without `Pay` and stores the catch through `Keep` alone, so it brings no
// badges and enters neither championship nor events.
void EnterIntro(Turn& turn) {
    const NewPlayerRules& rules = turn.rules.newPlayer;
    backpack::Earn(turn, SC, rules.introReward);
    // Brings the stored day up to date first; otherwise the next `Pay` could take the day for a
    // new one and forget this hunt.
    CountRewardedFromToday(turn);
    turn.player.set_rewarded_hunts(turn.player.rewarded_hunts() + 1);

    HuntScore score;
    score.set_animal_id(rules.lure);
    score.set_score(rules.introCatch.score);
    score.set_stars(rules.introCatch.stars);
    score.set_weight(rules.introCatch.weight);
    Keep(turn, turn.content.animals.at(rules.lure), score);
}

std::vector<BadgeType> Record(Turn& turn, const HuntScore& score, bool inDuel) {
    const AnimalContentModel& animal = turn.content.animals.at(score.animal_id());
    // After `Keep` the score would equal the player's record, and no badge would be left.
    std::vector<BadgeType> badges = Badges(turn, score);
    Keep(turn, animal, score);
    championships::Enter(turn, score);
    events::Count(turn, deeds::Caught{animal, score, inDuel});
    return badges;
}

BeginHuntReply Begin(Turn& turn, const BeginHuntRequest& request) {
    // The next animal is another than the one that the player let go.
    if (request.rerolled()) {
        // A copy, because `RenewPreys` clears the preys before it compares with this id.
        const std::string letGo = turn.player.preys_size() > 0 ? turn.player.preys(0).animal_id() : "";
        RenewPreys(turn, letGo);
    }

    RunningHunt hunt;
    // Has to be set before `UseBuffs`, which reports from it whether the buffs were used in a
    // duel.
    hunt.set_duel_id(duels::IsRunning(turn) ? turn.player.duel().id() : 0);
    UseBuffs(turn, hunt);
    BeginHuntReply reply;
    for (Prey prey : turn.player.preys()) {
        // Works on a copy; the player's stored preys keep their raw growth, so beginning again
        // does not add the bonuses twice.
        prey.set_growth(BoostedGrowth(turn, hunt, turn.content.animals.at(prey.animal_id()), prey.growth()));
        *reply.add_preys() = Describe(turn, hunt, prey);
        *hunt.add_preys() = std::move(prey);
    }
    // A reroll continues the hunt that was announced already.
    if (hunt.duel_id() != 0 && !request.rerolled()) {
        turn.Push<DuelBeginHunt>().set_playerid(turn.player.info().player_id());
    }
    *turn.player.mutable_hunt() = std::move(hunt);
    return reply;
}

MinigameResultSubmitReply Finish(Turn& turn, const MinigameResultSubmitRequest& request) {
    // A copy, since `clear_hunt` below empties the original while the prey is still needed.
    // Clearing it also means that a hunt can be settled once.
    const RunningHunt hunt = turn.player.hunt();
    Require(turn.player.has_hunt(), "no hunt is running");
    Require(request.chosen_prey() >= 0 && request.chosen_prey() < hunt.preys_size(), "no such prey");
    turn.player.clear_hunt();
    const Prey& prey = hunt.preys(request.chosen_prey());
    const AnimalContentModel& animal = turn.content.animals.at(prey.animal_id());
    // A hunt begun in a duel that is over, or before the present one began, does not count in it.
    const bool inDuel = duels::IsRunning(turn) && hunt.duel_id() == turn.player.duel().id();

    MinigameResultSubmitReply reply;
    if (request.success()) {
        // Written so that a NaN counts as no combo.
        *reply.mutable_result() = ScoreShot(turn, prey, request.combo() > 0 ? std::min(request.combo(), 1.0) : 0);
        *reply.mutable_result()->mutable_buffs() = hunt.buffs();
    }
    Pay(turn, reply);
    if (request.success()) {
        for (const BadgeType badge : Record(turn, reply.result(), inDuel)) reply.add_badges(badge);
        const HuntRules& rules = turn.rules.hunt;
        // With 10 per hunt, 5 per star and 4 per rarity, a catch of three stars and rarity 2 gives
        // 10 + 15 + 8 = 33.
        progress::AddXp(turn, rules.xpPerHunt + rules.xpPerStar * reply.result().stars() +
                                  rules.xpPerRarity * static_cast<int>(animal.rarity));
    }
    // A miss is entered too, as a null result.
    if (inDuel) duels::EnterOwnHunt(turn, reply.has_result() ? &reply.result() : nullptr);
    // Rolled here alone, so that changing lures cannot fish for one.
    if (hunt.duel_id() == 0) {
        // Overwrites the old value, so an instant kill lasts for one hunt outside a duel, hit or
        // miss. Without the trait the bonus is 0 and the test fails.
        turn.player.set_has_instant_kill(turn.random.Value() < gear::TraitBonus(turn, animal, "instant_kill"));
    }
    // Comes last, because it tells the client about the instant kill just rolled.
    RenewPreys(turn);
    return reply;
}

}  // namespace server::hunts
