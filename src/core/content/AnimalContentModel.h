#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

/// One level of a lure, the card collection of an animal.
struct LureLevelContentModel {
    /// The cards needed to pass this level.
    int nextLevel = 0;
    Optional<LognormalParams> spawnParams;
    float spawnChance = 0;
    /// The price of the upgrade to the next level.
    int scCost = 0;
    int expFromUpgrade = 0;
    float avaregeWeight = 0;
    int averageStars = 0;

    VANTEL_RECORD(LureLevelContentModel, nextLevel, spawnParams, spawnChance, scCost, expFromUpgrade, avaregeWeight,
                  averageStars);
};

/// A huntable animal.
struct AnimalContentModel {
    ContentText id;
    ContentText titleId;
    ContentText descriptionId;
    int maxPoints = 0;
    float minWeight = 0;
    float maxWeight = 0;
    Rarity rarity = Rarity::COMMON;
    int order = 0;
    float hp = 0;
    float comboHp = 0;
    /// Indexed by the lure's level.
    ContentList<LureLevelContentModel> lureLevels;
    AssetBundleEntry iconAssetBundle;
    AssetBundleEntry iconSonar;
    AssetBundleEntry iconAnimal;
    AssetBundleEntry iconSmall;
    ContentText locationId;
    AssetBundleEntry assetBundle;
    ContentText weaponId;

    VANTEL_RECORD(AnimalContentModel, id, titleId, descriptionId, maxPoints, minWeight, maxWeight, rarity, order, hp,
                  comboHp, lureLevels, iconAssetBundle, iconSonar, iconAnimal, iconSmall, locationId, assetBundle,
                  weaponId);
};

}  // namespace vantel
