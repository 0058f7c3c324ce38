#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

struct BoosterContentModel;
struct ContentModel;

/// A duel rank.
struct DuelRankContentModel {
    int requiredElo = 0;
    int scReward = 0;
    AssetBundleEntry icon;
    ContentText lingroveId;

    VANTEL_RECORD(DuelRankContentModel, requiredElo, scReward, icon, lingroveId);
};

/// The ladder of duel ranks.
struct DuelsContentModel {
    /// The last rank that the trophies reach, else the first. Throws when there are no ranks.
    const DuelRankContentModel& GetRank(int elo) const;
    /// The first rank that the trophies do not reach, or null.
    const DuelRankContentModel* GetNextRank(int elo) const;
    /// The rank of that index, or null.
    const DuelRankContentModel* GetModel(int rank) const;
    /// The index of one of `ranks`; -1 for any other record, a copy too.
    int Index(const DuelRankContentModel& rank) const;

    /// In ascending order of `requiredElo`.
    ContentList<DuelRankContentModel> ranks;

    VANTEL_RECORD(DuelsContentModel, ranks);
};

/// A booster won in a duel, which opens after a time.
struct DuelBoosterContentModel {
    /// What it holds for a player with these trophies. Throws when the content lacks that booster.
    const BoosterContentModel& GetBooster(const ContentModel& content, int elo) const;

    ContentText id;
    int durationInSeconds = 0;
    /// The price of skipping the whole time.
    int hcPrice = 0;
    /// Booster ids, by rank index.
    ContentList<std::string> boosters;

    VANTEL_RECORD(DuelBoosterContentModel, id, durationInSeconds, hcPrice, boosters);
};

}  // namespace vantel
