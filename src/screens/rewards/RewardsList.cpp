/*
 * Rebuilds a table with one row for each kind of thing in a content pack. CreateList empties the
 * container, then adds currencies, buffs, boosters and weapon tokens in that order, and the type
 * of what it passes picks the row's Setup: a plain picture or a booster that can be tapped.
 */
#include "screens/rewards/RewardsList.h"

#include <map>

#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "screens/shop/OfferContents.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {
namespace {

// Copies the amounts into a std::map, so rows come in ascending key order whatever order the pack
// holds them in: keys 5, 2, 9 are listed as 2, 5, 9.
template <class Key>
std::map<Key, int> SortedByKey(const OrderedMap<Key, int>& amounts) {
    return {amounts.begin(), amounts.end()};
}

}  // namespace

void RewardItemBase::Setup(const AssetBundleEntry& image, int amount) {
    icon->SetEntry(image);
    amountText->SetAmount(amount);
    SetActive(itemButton, false);
}

void RewardItemBase::Setup(std::shared_ptr<BoosterModel> booster, int amount) {
    if (!booster) throw std::invalid_argument("there is no booster to list");
    Setup(booster->IconAssetBundle(), amount);
    // Must follow the picture overload, which has just hidden the button.
    SetActive(itemButton, true);
    // The handler keeps its own shared pointer, so the booster lives at least as long as the
    // handler does.
    itemButton->SetOnClick(this, [booster] { BoosterPreview::ShowContents(booster); });
}

void RewardsList::CreateList(const ItemPackModel& rewards) {
    DestroyChildren(*container);
    const SpriteManager& sprites = *Manager::m.spriteManager;
    const auto add = [this](const auto& what, int amount) {
        TemplateManager::CreateFromTemplate<RewardItemBase>(container)->Setup(what, amount);
    };
    if (rewards.hardCurrency > 0) add(sprites.hardCurrency, rewards.hardCurrency);
    if (rewards.softCurrency > 0) add(sprites.softCurrency, rewards.softCurrency);
    for (const auto& [type, amount] : SortedByKey(rewards.buffs)) add(sprites.GetBuffSprite(type), amount);
    // Equal ids are folded into one row: a booster that is in the pack twice gets a single row
    // with the amount 2.
    for (const auto& [id, count] : CountIds(rewards.boosters)) add(RequireBooster(id), count);
    for (const auto& [id, amount] : SortedByKey(rewards.weaponTokens)) add(RequireToken(id)->SmallIcon(), amount);
}

}  // namespace vantel
