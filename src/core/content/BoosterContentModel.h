#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

/// Which animals join a booster's static pool: none, those of its location, or those of the player's locations.
enum class DynamicPool { NONE, LOCATION, AVAILABLE_LOCATIONS };
VANTEL_ENUM(DynamicPool, NONE, LOCATION, AVAILABLE_LOCATIONS);

/// A pack of random cards, currency and tokens.
struct BoosterContentModel {
    ContentText id;
    ContentText nameLingroveId;
    int totalCards = 0;
    ContentMap<Rarity, int> guaranteedRarietes;
    ContentList<std::string> staticPool;
    DynamicPool dynamicPool = DynamicPool::NONE;
    ContentText location;
    ContentMap<std::string, int> guaranteedCards;
    AssetBundleEntry iconAssetBundle;
    Optional<Range> softCurrency;
    Optional<Range> hardCurrency;
    ContentMap<std::string, Range> weaponTokens;

    VANTEL_RECORD(BoosterContentModel, id, nameLingroveId, totalCards, guaranteedRarietes, staticPool, dynamicPool,
                  location, guaranteedCards, iconAssetBundle, softCurrency, hardCurrency, weaponTokens);
};

}  // namespace vantel
