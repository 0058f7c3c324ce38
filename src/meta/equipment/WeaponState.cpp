/*
 * Builds a weapon's trait tree from the content and the player's purchases, and derives two
 * numbers from it. The level follows each phase change by itself through a handler. The count of
 * available upgrades does not, so whoever changes the tokens has to ask for a recount.
 */
#include "meta/equipment/WeaponState.h"

#include "meta/Common.h"
#include "meta/player/BackpackModel.h"

namespace vantel {

WeaponState::WeaponState(std::shared_ptr<const WeaponContentModel> record, const WeaponInfo* progress)
    : contentModel(std::move(record)) {
    for (const auto& trait : contentModel->traits) {
        const auto* owned = progress ? meta::FindBy(progress->upgrades(), &WeaponTraitInfo::id, trait.id) : nullptr;
        weaponTraits.push_back(std::make_shared<WeaponTraitState>(meta::Share(trait), owned));
    }
    std::ranges::stable_sort(weaponTraits, {}, &WeaponTraitState::Order);

    for (const auto& trait : weaponTraits) {
        ObserveChild(*trait);
        trait->phase.onStateChanged.Add(this, &WeaponState::RecountLevel);
    }
    // Waits until all traits exist, since a trait may depend on one that comes later in the order.
    for (const auto& trait : weaponTraits) trait->ResolveDependencies(weaponTraits);
    // Needed once by hand, because bought traits became owned in their constructors, before the
    // handler above was added.
    RecountLevel();
    RecountUpgradesAvailable();
}

std::shared_ptr<WeaponTokenState> WeaponState::Token() const {
    // Throws if the backpack lacks the token, so the tokens must be there before a weapon with a
    // purchasable trait is built.
    return meta::Backpack().WeaponTokens().at(contentModel->upgradesTokenId);
}

float WeaponState::HeartIncreaseStat() const {
    const auto* accuracy = meta::FindBy(weaponTraits, &WeaponTraitState::Type, WeaponTraitType::ACCURACY);
    // An accuracy of 0.2 gives 1.2; a weapon without such a trait gives 1.
    return 1 + (accuracy ? (*accuracy)->currentValue.Value() : 0);
}

void WeaponState::RecountUpgradesAvailable() {
    const auto canBuy = [this](const auto& trait) {
        return trait->phase.Value() == WeaponTraitState::Phase::PURCHASEABLE &&
               Token()->amount.Value() >= trait->PurchaseCost();
    };
    upgradesAvailable->SetAmount(std::ranges::any_of(weaponTraits, canBuy) ? 1 : 0);
}

void WeaponState::RecountLevel() {
    const auto givesStar = [](const auto& trait) { return trait->IsOwned() && trait->AwardsStar(); };
    level.SetValue(static_cast<int>(std::ranges::count_if(weaponTraits, givesStar)));
}

}  // namespace vantel
