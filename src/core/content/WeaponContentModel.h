#pragma once

#include "core/content/Placeholder.h"
#include "core/content/SharedRecords.h"

namespace vantel {

/// One level of a trait.
struct WeaponTraitValueContentModel {
    float maxValue = 0;

    VANTEL_RECORD(WeaponTraitValueContentModel, maxValue);
};

/// An edge of a trait tree, with the ends of the line drawn for it.
struct WeaponTraitDependencyContentModel {
    /// The trait that the edge comes from.
    ContentText traitId;
    float beginPosX = 0;
    float beginPosY = 0;
    float endPosX = 0;
    float endPosY = 0;

    VANTEL_RECORD(WeaponTraitDependencyContentModel, traitId, beginPosX, beginPosY, endPosX, endPosY);
};

/// A node of a weapon's trait tree.
struct WeaponTraitContentModel {
    /// The field that a placeholder of the trait's texts names, if there is one.
    std::optional<PlaceholderValue> Placeholder(std::string_view path) const;
    static PlaceholderValue::Kind KindOfField(std::string_view name);

    ContentText id;
    ContentText nameId;
    AssetBundleEntry icon;
    AssetBundleEntry iconLocked;
    ContentText tooltipTitle;
    ContentText tooltipDescription;
    ContentList<WeaponTraitValueContentModel> levels;
    /// In the weapon's tokens.
    int price = 0;
    float startingValue = 0;
    bool levelsUpWeapon = false;
    ContentMap<Currency, int> rerollPrice;
    ContentMap<Currency, int> rerollBulkPrice;
    /// The kind of trait, such as "animal_weight".
    ContentText type;
    ContentText animalId;
    Rarity rarity = Rarity::COMMON;
    ContentList<WeaponTraitDependencyContentModel> unlockedBy;
    float posX = 0;
    float posY = 0;
    int order = 0;

    VANTEL_RECORD(WeaponTraitContentModel, id, nameId, icon, iconLocked, tooltipTitle, tooltipDescription, levels,
                  price, startingValue, levelsUpWeapon, rerollPrice, rerollBulkPrice, type, animalId, rarity,
                  unlockedBy, posX, posY, order);
};

/// A weapon with its trait tree.
struct WeaponContentModel {
    ContentText id;
    ContentText nameId;
    /// The token that buys its traits.
    ContentText upgradesTokenId;
    AssetBundleEntry fullIcon;
    ContentList<WeaponTraitContentModel> traits;

    VANTEL_RECORD(WeaponContentModel, id, nameId, upgradesTokenId, fullIcon, traits);
};

/// A kind of weapon token.
struct WeaponTokenContentModel {
    ContentText id;
    ContentText nameId;
    AssetBundleEntry smallIcon;
    AssetBundleEntry bigIcon;

    VANTEL_RECORD(WeaponTokenContentModel, id, nameId, smallIcon, bigIcon);
};

}  // namespace vantel
