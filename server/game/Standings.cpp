/*
 * Ranks the bots and the player by score, once, when a Standings is built; the other methods read
 * the finished rows. The constructor sorts the bots, then slips the player in and notes the place,
 * which Entry later uses to tell the player's row from a bot's.
 */
#include "server/game/Standings.h"

#include "server/game/Bots.h"

namespace server {

Standings::Standings(const Turn& turn, int ownScore, const std::function<int(int64_t)>& scoreOf) : turn(turn) {
    for (int64_t id = 1; bots::Exists(turn, id); ++id) {
        if (const int score = scoreOf(id); score >= 0) rows.push_back({id, score});
    }
    std::ranges::stable_sort(rows, std::greater(), &Row::score);
    if (ownScore < 0) return;
    // With a descending order this finds the first row scoring less than the player. For bots at
    // 90, 70, 70, 40 and an own score of 70 that is index 3, so place 4. The place is taken before
    // the insertion, which invalidates the iterator.
    const auto behind = std::ranges::upper_bound(rows, ownScore, std::greater(), &Row::score);
    ownPlace = static_cast<int>(behind - rows.begin()) + 1;
    rows.insert(behind, {turn.player.info().player_id(), ownScore});
}

int Standings::Listed() const {
    return std::min(static_cast<int>(rows.size()), turn.rules.bots.rankingLength);
}

// Places count from 1 up to the number of rows; at() throws for a place outside them.
PlayerRankingEntryInfo Standings::Entry(int place) const {
    const Row& row = rows.at(place - 1);
    PlayerRankingEntryInfo entry;
    *entry.mutable_entry() = place == ownPlace ? turn.player.info() : bots::Profile(turn, row.playerId);
    entry.set_rank(place);
    entry.set_score(row.score);
    return entry;
}

PlayerRankingEntryInfo Standings::OwnEntry() const {
    // Without a place, the entry carries the profile alone and leaves rank and score unset.
    if (ownPlace > 0) return Entry(ownPlace);
    PlayerRankingEntryInfo entry;
    *entry.mutable_entry() = turn.player.info();
    return entry;
}

}  // namespace server
