#pragma once

#include <functional>

#include "server/game/Turn.h"

namespace server {

/// A ranking of the player among bots. Only those with a score have a place; of equal scores the bot's stands first.
class Standings {
public:
    struct Row {
        int64_t playerId;
        int score;
    };

    /// `scoreOf` is asked for every bot; one that gives a negative score takes no part, and neither does such a player.
    Standings(const Turn& turn, int ownScore, const std::function<int(int64_t botId)>& scoreOf);

    const std::vector<Row>& Rows() const { return rows; }
    /// From 1; 0 when the player has none.
    int OwnPlace() const { return ownPlace; }
    /// How many rows a reply lists.
    int Listed() const;

    PlayerRankingEntryInfo Entry(int place) const;
    PlayerRankingEntryInfo OwnEntry() const;

    /// Fills `top` and `self`.
    void Fill(auto& reply) const {
        for (int place = 1; place <= Listed(); ++place) *reply.add_top() = Entry(place);
        *reply.mutable_self() = OwnEntry();
    }

    static constexpr int unranked = -1;
    static int UnlessZero(int score) { return score > 0 ? score : unranked; }

private:
    const Turn& turn;
    std::vector<Row> rows;
    int ownPlace = 0;
};

}  // namespace server
