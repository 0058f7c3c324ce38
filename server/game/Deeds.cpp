/*
 * Works out how many steps a deed adds to an event task. StepsOf hands the deed to a StepCounter,
 * and the overload for its kind casts the task to the class that counts such deeds; a task of
 * another class gets zero. The overloads then test the task's filters, where an empty id, an
 * unspecified duel condition or ANY lets everything through. Nothing is stored here: the caller
 * passes in the steps done so far and adds the result itself.
 */
#include "server/game/Deeds.h"

#include <cmath>

namespace server {

namespace {

using namespace vantel;

bool Fits(const std::string& wanted, std::string_view id) {
    return wanted.empty() || wanted == id;
}

// A condition that is neither UNSPECIFIED nor IN_DUEL asks for a deed outside a duel.
bool Fits(DuelCondition wanted, bool inDuel) {
    return wanted == DuelCondition::UNSPECIFIED || (wanted == DuelCondition::IN_DUEL) == inDuel;
}

// The conditions list ANY first, and then the members of the enumeration that they test.
bool Fits(BuffTypeCondition wanted, Buff buff) {
    // A condition of value 3 thus matches the buff of value 2, so the two enumerations must keep
    // the same order.
    return wanted == BuffTypeCondition::ANY || static_cast<int>(wanted) - 1 == buff;
}

// A template, because the task classes share field names here. The rarity is passed separately,
// since some tasks call it animalRarity and others rarityCondition.
bool FitsAnimal(const auto& task, RarityCondition rarity, const AnimalContentModel& animal) {
    return Fits(task.location, animal.locationId) && Fits(task.animal, animal.id) &&
           (rarity == RarityCondition::ANY || static_cast<int>(rarity) - 1 == static_cast<int>(animal.rarity));
}

// Stars, points and weight are inclusive lower bounds, and one catch has to meet them all.
bool FitsCatch(const auto& task, const deeds::Caught& caught) {
    return FitsAnimal(task, task.animalRarity, caught.animal) && Fits(task.duel, caught.inDuel) &&
           caught.score.stars() >= task.animalStars && caught.score.score() >= task.animalPoints &&
           caught.score.weight() >= task.animalWeight;
}

/// Counts one task's steps for each kind of deed.
struct StepCounter {
    // Null if the task is of another class, which the callers take as "does not count".
    template <class Task>
    const Task* As() const {
        return dynamic_cast<const Task*>(&task);
    }

    // With 2 steps done, a best catch of 4 stars adds 2; one of 1 star gives -1, which StepsOf
    // raises to 0.
    int64_t operator()(const deeds::Caught& caught) const {
        // A best catch has as many steps as it has stars.
        if (const auto* best = As<AnimalBestCatchTask>())
            return FitsCatch(*best, caught) ? caught.score.stars() - done : 0;
        const auto* hunt = As<AnimalHuntTask>();
        if (!hunt || !FitsCatch(*hunt, caught)) return 0;
        switch (task.type) {
            // Rounded for each catch by itself, so a catch of 0.4 adds nothing, however many
            // follow.
            case EventTaskType::CUMULATIVE_WEIGHT: return std::llround(caught.score.weight());
            case EventTaskType::CUMULATIVE_STARS: return caught.score.stars();
            case EventTaskType::CUMULATIVE_POINTS: return caught.score.score();
            default: return 1;
        }
    }

    int64_t operator()(const deeds::DuelPlayed& played) const {
        const auto* wanted = As<PlayDuelTask>();
        const Duel& duel = played.duel;
        // A conceded duel counts for no task, not even for one that wants a loss.
        if (!wanted || duel.conceded() || (wanted->perfect && !played.isPerfect)) return 0;
        if (wanted->result == DuelResultCondition::WIN && duel.result() != ClaimCurrentDuelReply::WIN) return 0;
        if (wanted->result == DuelResultCondition::LOSE && duel.result() != ClaimCurrentDuelReply::LOSS) return 0;

        // One and the same animal must pass the filter and have the stars. The stars are looked
        // for in the player's own catches, not in the bot's.
        const auto fits = [&](const std::string& animalId) {
            const auto hasStars = [&](const HuntScore& hunt) {
                return hunt.animal_id() == animalId && hunt.stars() >= wanted->animalStars;
            };
            // Without the test for zero, a duel in which the player caught nothing of this animal
            // would not fit.
            return FitsAnimal(*wanted, wanted->animalRarity, content.animals.at(animalId)) &&
                   (wanted->animalStars == 0 || std::ranges::any_of(duel.own().hunts(), hasStars));
        };
        return fits(duel.own().picked_prey()) || fits(duel.bot().picked_prey());
    }

    int64_t operator()(const deeds::CardsGained& cards) const {
        const auto* wanted = As<LureGetTask>();
        return wanted && FitsAnimal(*wanted, wanted->rarityCondition, cards.animal) ? cards.amount : 0;
    }

    int64_t operator()(const deeds::LureUpgraded& upgrade) const {
        const auto* wanted = As<LureUpgradeTask>();
        return wanted && FitsAnimal(*wanted, wanted->rarityCondition, upgrade.animal);
    }

    int64_t operator()(const deeds::BuffGained& gain) const {
        const auto* wanted = As<BuffGetTask>();
        return wanted && Fits(wanted->buff, gain.buff) ? gain.amount : 0;
    }

    int64_t operator()(const deeds::BuffUsed& use) const {
        const auto* wanted = As<BuffUseTask>();
        return wanted && Fits(wanted->buff, use.buff) && Fits(wanted->location, use.locationId) &&
               Fits(wanted->duel, use.inDuel);
    }

    int64_t operator()(const deeds::BoosterOpened& opened) const {
        const auto* wanted = As<BoosterOpenTask>();
        return wanted && Fits(wanted->booster, opened.boosterId);
    }

    int64_t operator()(const deeds::ChampionshipFinished& finish) const {
        const auto* wanted = As<ChampionshipFinishTask>();
        return wanted && (wanted->place.IsAbsent() || wanted->place.IsInRange(finish.place));
    }

    int64_t operator()(const deeds::LevelReached&) const { return As<LevelUpTask>() != nullptr; }

    int64_t operator()(const deeds::CurrencyChanged& money) const {
        const auto* wanted = As<CumulativeCurrencyChangeTask>();
        if (!wanted || wanted->currency != money.currency) return 0;
        // A change of -50 gives 50 steps to a task that counts spending, and -50 to one that
        // counts gains, which StepsOf turns into 0.
        return wanted->gain ? money.change : -money.change;
    }

    const EventTaskContentModel& task;
    int64_t done;
    const ContentModel& content;
};

}  // namespace

// The counters may return negative numbers; they are cut off here, so a deed never takes steps
// away.
int64_t StepsOf(const Deed& deed, const EventTaskContentModel& task, int64_t done, const ContentModel& content) {
    return std::max<int64_t>(0, std::visit(StepCounter{task, done, content}, deed));
}

}  // namespace server
