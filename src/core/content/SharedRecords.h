#pragma once

#include "core/content/AssetBundleEntry.h"
#include "core/content/Optional.h"
#include "engine/base/Fields.h"
// The content prices things in the wire's own `Currency`.
#include "messages/WireEnums.h"

namespace vantel {

enum class Rarity { COMMON, RARE, EPIC, MYTHIC, LEGENDARY };
VANTEL_ENUM(Rarity, COMMON, RARE, EPIC, MYTHIC, LEGENDARY);

/// The content's name for a buff; the values are those of the wire's `Buff`.
enum class BuffType { SONAR, SPEED, WEIGHT, CHANCE, LUCK };
VANTEL_ENUM(BuffType, SONAR, SPEED, WEIGHT, CHANCE, LUCK);

/// The whole numbers from `min` to `max`, both included.
struct Range {
    bool IsInRange(int value) const { return min <= value && value <= max; }

    int min = 0;
    int max = 0;

    VANTEL_RECORD(Range, min, max);
};

/// A log-normal distribution, from which the server draws how well grown an animal is.
struct LognormalParams {
    float mean = 0;
    float standardDeviation = 0;

    VANTEL_RECORD(LognormalParams, mean, standardDeviation);
};

/// A reward pack.
struct ItemPackModel {
    int softCurrency = 0;
    int hardCurrency = 0;
    ContentList<std::string> boosters;
    ContentMap<BuffType, int> buffs;
    /// Lure cards by animal id.
    ContentMap<std::string, int> cards;
    ContentMap<std::string, int> weaponTokens;

    VANTEL_RECORD(ItemPackModel, softCurrency, hardCurrency, boosters, buffs, cards, weaponTokens);
};

/// The reward of the places after the previous item's, up to and including `place`.
struct RankingRewardItem {
    int place = 0;
    Optional<ItemPackModel> reward;

    VANTEL_RECORD(RankingRewardItem, place, reward);
};

/// Stands for a buff in the buff models; the document holds none.
struct BuffContentModel {
    /// The name of a `BuffType` member.
    ContentText id;

    VANTEL_RECORD(BuffContentModel, id);
};

}  // namespace vantel
