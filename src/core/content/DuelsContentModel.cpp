/*
 * Maps a trophy count to a rank of the ladder and a rank to its index, which in turn picks a
 * booster id from a list in the same order.
 */
#include "core/content/DuelsContentModel.h"

#include "core/content/ContentModel.h"

namespace vantel {

const DuelRankContentModel& DuelsContentModel::GetRank(int elo) const {
    const DuelRankContentModel* reached = &ranks.at(0);
    for (const DuelRankContentModel& rank : ranks) {
        // With ranks at 0, 100 and 300, an elo of 150 ends on the second.
        if (rank.requiredElo <= elo) reached = &rank;
    }
    return *reached;
}

const DuelRankContentModel* DuelsContentModel::GetNextRank(int elo) const {
    for (const DuelRankContentModel& rank : ranks) {
        if (rank.requiredElo > elo) return &rank;
    }
    return nullptr;
}

const DuelRankContentModel* DuelsContentModel::GetModel(int rank) const {
    return rank >= 0 && rank < std::ssize(ranks) ? &ranks[rank] : nullptr;
}

int DuelsContentModel::Index(const DuelRankContentModel& rank) const {
    for (int index = 0; index < std::ssize(ranks); ++index) {
        if (&ranks[index] == &rank) return index;
    }
    return -1;
}

const BoosterContentModel& DuelBoosterContentModel::GetBooster(const ContentModel& content, int elo) const {
    // `Index` compares addresses, so the reference from `GetRank` must not be copied on the way:
    // -1 would make `at` throw.
    return content.boosters.at(boosters.at(content.duels.Index(content.duels.GetRank(elo))));
}

}  // namespace vantel
