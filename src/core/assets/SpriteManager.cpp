#include "core/assets/SpriteManager.h"

#include "engine/assets/Resources.h"

namespace vantel {
namespace {

/// `icons` are in the order of the enumeration.
AssetBundleEntry Pick(int value, std::initializer_list<AssetBundleEntry> icons) {
    return value >= 0 && value < std::ssize(icons) ? icons.begin()[value] : AssetBundleEntry();
}

}  // namespace

AssetBundleEntry SpriteManager::GetBuffSprite(Buff type, bool isBig) const {
    if (isBig) return Pick(type, {sonarIcon, timerIcon, weightIcon, diceIcon, luckIcon});
    return Pick(type, {sonarSmallIcon, timerSmallIcon, weightSmallIcon, diceSmallIcon, luckSmallIcon});
}

AssetBundleEntry SpriteManager::GetDeactivateBuffSprite(Buff type) const {
    return Pick(
        type, {sonarDeactivateIcon, timerDeactivateIcon, weightDeactivateIcon, diceDeactivateIcon, luckDeactivateIcon});
}

AssetBundleEntry SpriteManager::GetCurrencySprite(Currency type, bool isBig) const {
    return isBig ? Pick(type, {softCurrency, hardCurrency}) : Pick(type, {smallSoftCurrency, smallHardCurrency});
}

std::shared_ptr<Sprite> SpriteManager::GetFlag(std::string_view countryCode) {
    const std::string name = "flags/" + ToLower(countryCode);
    SpriteManager* manager = m.spriteManager.Get();
    if (manager == nullptr) return Resources::Load<Sprite>(name);
    if (const auto* known = manager->flags.Find(name)) return *known;
    return manager->flags[name] = Resources::Load<Sprite>(name);
}

}  // namespace vantel
