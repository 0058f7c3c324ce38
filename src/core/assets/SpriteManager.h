#pragma once

#include "core/Manager.h"
#include "core/content/SharedRecords.h"
#include "engine/canvas/Sprite.h"
#include "engine/math/Color.h"

namespace vantel {

/// The icons and colours of buffs, currencies and rarities. A value that has none gives an empty entry.
class SpriteManager : public Manager {
public:
    using SpriteByRarity = OrderedMap<Rarity, std::shared_ptr<Sprite>>;

    AssetBundleEntry GetBuffSprite(Buff type, bool isBig) const;
    AssetBundleEntry GetBuffSprite(BuffType type) const { return GetBuffSprite(static_cast<Buff>(type), true); }
    AssetBundleEntry GetDeactivateBuffSprite(Buff type) const;
    AssetBundleEntry GetCurrencySprite(Currency type, bool isBig) const;
    /// By a country code in any case; null for a country without one.
    static std::shared_ptr<Sprite> GetFlag(std::string_view countryCode);

    AssetBundleEntry softCurrency, hardCurrency;
    AssetBundleEntry smallSoftCurrency, smallHardCurrency;
    AssetBundleEntry sonarIcon, timerIcon, weightIcon, diceIcon, luckIcon;
    AssetBundleEntry sonarSmallIcon, timerSmallIcon, weightSmallIcon, diceSmallIcon, luckSmallIcon;
    AssetBundleEntry sonarDeactivateIcon, timerDeactivateIcon, weightDeactivateIcon, diceDeactivateIcon,
        luckDeactivateIcon;
    AssetBundleEntry softReward, hardReward;
    OrderedMap<Rarity, Color> rarityColors;
    /// A lure card's back, its shine, and the glow under it.
    SpriteByRarity reversLureSprite, shineSprite, shineUnderCard;
    std::shared_ptr<Sprite> defaultAvatar;

private:
    /// The flags shown so far: the rankings show the same few countries each time they open.
    OrderedMap<std::string, std::shared_ptr<Sprite>> flags;

    VANTEL_FIELDS(SpriteManager, Manager, softCurrency, hardCurrency, smallSoftCurrency, smallHardCurrency, sonarIcon,
                  timerIcon, weightIcon, diceIcon, luckIcon, sonarSmallIcon, timerSmallIcon, weightSmallIcon,
                  diceSmallIcon, luckSmallIcon, sonarDeactivateIcon, timerDeactivateIcon, weightDeactivateIcon,
                  diceDeactivateIcon, luckDeactivateIcon, softReward, hardReward, rarityColors, reversLureSprite,
                  shineSprite, shineUnderCard, defaultAvatar);
};

}  // namespace vantel
