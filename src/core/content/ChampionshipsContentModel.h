#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

/// The championship of the players from a level upward.
struct ChampionshipsBasketContentModel {
    ContentText id;
    int minLevel = 0;
    int bucketSize = 0;
    int preysCount = 0;
    ContentList<std::string> locations;
    ContentList<std::string> mandatoryPreys;
    ContentList<RankingRewardItem> rewards;

    VANTEL_RECORD(ChampionshipsBasketContentModel, id, minLevel, bucketSize, preysCount, locations, mandatoryPreys,
                  rewards);
};

/// The recurring championships.
struct ChampionshipsContentModel {
    /// The first basket of that id; throws when there is none.
    const ChampionshipsBasketContentModel& getBasket(std::string_view basketId) const;

    int midnightOffset = 0;
    int duration = 0;
    ContentList<ChampionshipsBasketContentModel> baskets;

    VANTEL_RECORD(ChampionshipsContentModel, midnightOffset, duration, baskets);
};

}  // namespace vantel
