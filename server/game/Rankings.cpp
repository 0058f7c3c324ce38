/*
 * Ranks the player among bots, by best hunt for each animal and by trophies for duels, and builds
 * the profiles of both. Nothing here stores a ranking: each request builds its Standings anew from
 * the player's records and the bots' computed results. A bot's profile goes through the same code
 * as the player's own, because PastOfBot first gives the bot a Player record.
 */
#include "server/game/Rankings.h"

#include <fmt/format.h>

#include "server/game/Bots.h"
#include "server/game/Chance.h"
#include "server/game/Standings.h"

namespace server::rankings {

namespace {

/// The places that the profile counts as the top of a prey ranking.
constexpr int topPlaces = 10;

// A best score of zero, as for an animal not hunted yet, goes through UnlessZero, so that it does
// not enter the ranking as a result.
Standings PreyStandings(const Turn& turn, const AnimalContentModel& animal) {
    return {turn, Standings::UnlessZero(ValueOr(turn.player.best_hunts(), animal.id).score()),
            [&](int64_t bot) { return bots::BestHunt(turn, bot, animal).score(); }};
}

// `place` counts from 1. The standings hold only scores, so the full catch is fetched here: the
// player's from the records, which must have the animal if the player has a place, and a bot's by
// computing its best hunt again.
PlayerPreyRankingEntryInfo PreyEntry(const Turn& turn, const AnimalContentModel& animal, const Standings& standings,
                                     int place) {
    const PlayerRankingEntryInfo row = standings.Entry(place);
    PlayerPreyRankingEntryInfo entry;
    entry.set_rank(place);
    entry.set_score(row.score());
    *entry.mutable_playerdata() = row.entry();
    *entry.mutable_huntscore() = place == standings.OwnPlace() ? turn.player.best_hunts().at(animal.id)
                                                               : bots::BestHunt(turn, row.entry().player_id(), animal);
    return entry;
}

GetDuelsRankingReply DuelRanking(const Turn& turn, bool ownCountryOnly) {
    const PlayerPublicInfo& own = turn.player.info();
    GetDuelsRankingReply reply;
    // The player's own trophies are passed as they are, zero included, unlike the scores of a prey
    // ranking. Bots from other countries stay out of a country ranking by being unranked.
    Standings(turn, own.trophies(), [&](int64_t bot) {
        const PlayerPublicInfo rival = bots::Profile(turn, bot);
        return !ownCountryOnly || rival.country_code() == own.country_code() ? rival.trophies() : Standings::unranked;
    }).Fill(reply);
    return reply;
}

/// A past that suits a bot's standing.
Player PastOfBot(const Turn& turn, int64_t id) {
    Player bot;
    *bot.mutable_info() = bots::Profile(turn, id);
    // Gives between half and all of `most` times the bot's skill. The share depends on the subject
    // and the bot's id and not on the turn's random source, so that a profile looks the same each
    // time it is opened.
    const auto upTo = [&](double most, std::string_view subject) {
        return static_cast<int>(most * bots::Skill(turn, id) * std::lerp(0.5, 1, FixedChance(subject, id)));
    };
    for (const auto& [animalId, animal] : turn.content.animals) {
        // Rarer animals are hunted less: the ceiling is 400 at rarity 0 and 100 at rarity 3. The
        // added 1 keeps every animal hunted at least once, as each also gets a best hunt below.
        const int hunts = 1 + upTo(400.0 / (1 + static_cast<int>(animal.rarity)), animalId);
        (*bot.mutable_best_hunts())[animalId] = bots::BestHunt(turn, id, animal);
        (*bot.mutable_hunts_by_animal())[animalId] = hunts;
        (*bot.mutable_lures())[animalId].set_level(hunts > 10 ? 1 : 0);
        // Summed from the hunts of each animal, so the total agrees with the single counts.
        bot.set_hunted_animals(bot.hunted_animals() + hunts);
    }
    bot.set_championships_won(upTo(12, "championships"));
    bot.set_last_event_thresholds(upTo(5, "thresholds"));
    bot.set_duels_won(upTo(300, "duels"));
    // Shares its subject with the duels won, so both get the same share and a bot with few wins
    // shows no long streak. At skill 1 and a share of 0.75, that is 225 wins and a streak of 10.
    bot.set_best_duel_streak(upTo(14, "duels"));
    return bot;
}

bool IsInTop(const Turn& turn, const AnimalContentModel& animal, int64_t playerId) {
    const Standings standings = PreyStandings(turn, animal);
    const auto& rows = standings.Rows();
    const auto found = std::ranges::find(rows, playerId, &Standings::Row::playerId);
    // The index counts from 0, so the first ten rows are places 1 to 10. A player without a row is
    // not in the top.
    return found != rows.end() && found - rows.begin() < topPlaces;
}

}  // namespace

int BestRivalScore(const Turn& turn, const AnimalContentModel& animal) {
    int best = 0;
    // Bot ids run from 1 without gaps, and the first one that does not exist ends the loop.
    for (int64_t bot = 1; bots::Exists(turn, bot); ++bot)
        best = std::max(best, bots::BestHunt(turn, bot, animal).score());
    return best;
}

int PlaceWith(const Turn& turn, const AnimalContentModel& animal) {
    return PreyStandings(turn, animal).OwnPlace();
}

GetPreyRankingReply OfPrey(Turn& turn, const GetPreyRankingRequest& request) {
    GetPreyRankingReply reply;
    const AnimalContentModel* animal = turn.content.animals.Find(request.animal_id());
    if (!animal) return reply;
    const Standings standings = PreyStandings(turn, *animal);
    for (int place = 1; place <= standings.Listed(); ++place)
        *reply.add_top() = PreyEntry(turn, *animal, standings, place);
    // The player's own entry is sent even when the place lies below the listed ones, and left out
    // only without a place.
    if (standings.OwnPlace() > 0) *reply.mutable_self() = PreyEntry(turn, *animal, standings, standings.OwnPlace());
    return reply;
}

GetLocationPreyRankingReply OfLocation(Turn& turn, const GetLocationPreyRankingRequest& request) {
    GetLocationPreyRankingReply reply;
    for (const auto& [id, animal] : turn.content.animals) {
        // A request without a location asks for all of them.
        if (!request.location_id().empty() && animal.locationId != request.location_id()) continue;
        const Standings standings = PreyStandings(turn, animal);
        LocationPreyRankingEntryInfo& row = *reply.add_entries();
        *row.mutable_entry() = PreyEntry(turn, animal, standings, 1);
        // Stays 0 when the player has no place for this animal.
        row.set_self(standings.OwnPlace());
    }
    return reply;
}

GetDuelsRankingReply OfWorldDuels(Turn& turn, const GetDuelsGlobalRankingRequest&) {
    return DuelRanking(turn, false);
}

GetDuelsRankingReply OfCountryDuels(Turn& turn, const GetDuelsCountryRankingRequest&) {
    return DuelRanking(turn, true);
}

GetPlayerProfileStatsReply Profile(Turn& turn, const GetPlayerProfileStatsRequest& request) {
    // An id of 0 asks for the player's own profile, as does the player's own id.
    const bool isOwn = request.player_id() == 0 || request.player_id() == turn.player.info().player_id();
    Require(isOwn || bots::Exists(turn, request.player_id()), "unknown player");
    const Player player = isOwn ? turn.player : PastOfBot(turn, request.player_id());

    GetPlayerProfileStatsReply reply;
    *reply.mutable_player_info() = player.info();
    *reply.mutable_selected_player_stats() = player.selected_stats();
    HuntScore& best = *reply.mutable_best_prey_info();
    std::string mostHunted;
    int mostHunts = 0;
    int lures = 0;
    int inTop = 0;
    for (const auto& [id, animal] : turn.content.animals) {
        // `best` lies inside the reply and starts with a score of 0, so animals without a hunt
        // never replace it, and of equal scores the first animal's stays.
        if (ValueOr(player.best_hunts(), id).score() > best.score()) best = player.best_hunts().at(id);
        if (const int hunts = ValueOr(player.hunts_by_animal(), id); hunts > mostHunts) {
            mostHunts = hunts;
            // The value carries both the animal and its count, such as "id:51". It stays empty
            // when nothing has been hunted.
            mostHunted = fmt::format("{}:{}", id, hunts);
        }
        if (ValueOr(player.lures(), id).level() > 0) ++lures;
        // The cheap lookup comes first, because IsInTop builds the whole ranking of the animal.
        if (player.best_hunts().contains(id) && IsInTop(turn, animal, player.info().player_id())) ++inTop;
    }

    const auto add = [&](PlayerStatType type, const auto& value) {
        PlayerStatInfo& stat = *reply.add_player_stats();
        stat.set_player_stat_type(type);
        stat.set_value(fmt::to_string(value));
    };
    add(HUNTED_ANIMALS, player.hunted_animals());
    add(MOST_HUNTED_ANIMAL, mostHunted);
    add(CHAMPIONSHIPS_WON, player.championships_won());
    add(LAST_EVENT_THRESHOLDS_CLAIMED, player.last_event_thresholds());
    add(PREY_RANKINGS_IN_TOP, inTop);
    add(UNIQUE_LURES, lures);
    add(DUELS_WON, player.duels_won());
    add(DUELS_WON_STREAK, player.best_duel_streak());
    return reply;
}

SelectPlayerStatsReply SelectStats(Turn& turn, const SelectPlayerStatsRequest& request) {
    // Bounds what is saved with the player. The new selection replaces the old one as a whole.
    Require(request.selected_player_stats_size() <= PlayerStatType_ARRAYSIZE, "too many statistics");
    *turn.player.mutable_selected_stats() = request.selected_player_stats();
    return {};
}

}  // namespace server::rankings
