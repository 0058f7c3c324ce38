/*
 * Holds the plain data of one hunting location, with its fields listed once more for the record
 * macro.
 */
#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

/// A hunting location.
struct LocationContentModel {
    ContentText id;
    int order = 0;
    ContentText TitleId;
    // When absent it still reads as a default value, so check `IsAbsent()` first.
    Optional<LognormalParams> defaultSpawnParams;
    AssetBundleEntry assetBundle;
    AssetBundleEntry iconAssetBundle;
    AssetBundleEntry thumbnailAssetBundle;
    AssetBundleEntry basicWeaponBundle;
    AssetBundleEntry baseBundle;

    VANTEL_RECORD(LocationContentModel, id, order, TitleId, defaultSpawnParams, assetBundle, iconAssetBundle,
                  thumbnailAssetBundle, basicWeaponBundle, baseBundle);
};

}  // namespace vantel
