/*
 * Derives a bot's skill, profile, hunts and name from its id and the content alone, so repeated
 * calls agree without stored state. Skill is the base on which Profile and BestHunt build, with
 * FixedChance adding the variety.
 */
#include "server/game/Bots.h"

#include <cmath>

#include "server/game/Chance.h"
#include "server/game/Hunts.h"
#include "server/game/Progress.h"

namespace server::bots {

bool Exists(const Turn& turn, int64_t id) {
    return id >= 1 && id <= turn.rules.bots.count;
}

double Skill(const Turn& turn, int64_t id) {
    // The chance stays below 1, so each id keeps a slice of its own: with a count of 100, id 1
    // falls in (0, 0.01] and id 100 in (0.99, 1].
    return (static_cast<double>(id) - FixedChance("skill", id)) / turn.rules.bots.count;
}

PlayerPublicInfo Profile(const Turn& turn, int64_t id) {
    const BotRules& rules = turn.rules.bots;
    // Squared, so that a newcomer finds many players near the bottom.
    const double standing = std::pow(Skill(turn, id), 2);
    const auto levels = static_cast<double>(turn.content.progress.levels.size());
    PlayerPublicInfo info;
    info.set_player_id(id);
    info.set_name(NameNumber(turn, id));
    info.set_xp(progress::XpOfLevel(turn, static_cast<int>(std::lerp(2, levels, standing))));
    info.set_country_code(rules.countries.at(id % rules.countries.size()));
    info.set_trophies(static_cast<int>(standing * rules.maxTrophies));
    return info;
}

HuntScore BestHunt(const Turn& turn, int64_t id, const AnimalContentModel& animal) {
    const double share = std::lerp(0.25, 0.97, Skill(turn, id)) * std::lerp(0.75, 1, FixedChance(animal.id, id));
    return hunts::ScoreOfShare(turn.rules, animal, share);
}

std::string NameNumber(const Turn& turn, size_t number) {
    const vantel::PlayerGeneratorContentModel& names = turn.content.playerGenerator;
    const size_t first = number % names.firstNames.size();
    const size_t round = number / names.firstNames.size();
    // The second list shifts by one per round: with ten names in each, number 10 pairs first name
    // 0 with second name 1.
    return names.firstNames[first] + " " + names.secondNames[(first + round) % names.secondNames.size()];
}

}  // namespace server::bots
