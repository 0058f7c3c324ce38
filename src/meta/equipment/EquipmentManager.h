#pragma once

#include "core/Manager.h"
#include "core/assets/AssetBundleObject.h"
#include "meta/equipment/WeaponState.h"
#include "meta/ports/Gear.h"
#include "meta/world/LureModel.h"

namespace vantel {

/// What the player hunts with: the lure, the weapons' trait trees, and the loaded weapon and bullet. Prices are charged
/// as the request leaves, and never given back.
class EquipmentManager : public Manager {
public:
    using OnRerolled = Callback<const std::vector<double>&>;

    void OnLoginReply(const LoginReply& reply);

    void EquipLure(std::shared_ptr<LureModel> lure, Callback<const EquipLureReply&> onReply = {});
    /// Replaces a locked current lure by the best owned one of the current location.
    void CheckLureAvailability();
    /// Shows the no-currency pop-up instead if the balance, without pending amounts, is short.
    bool TryUpgradeLure(std::shared_ptr<LureModel> lure, bool showGoToShopButton);
    /// The caller checks the cards and the price.
    void UpgradeLure(std::shared_ptr<LureModel> lure);

    /// In the content's order; empty until that has loaded.
    const WeaponState::Table& WeaponStates() const { return weaponStates; }
    /// That of the current lure's animal; null when the content switches weapons off.
    std::shared_ptr<WeaponState> CurrentWeaponState() const;
    /// Buys the trait. The caller checks the tokens.
    void UpgradeWeaponTrait(std::shared_ptr<WeaponTraitState> trait);
    /// Shows the no-currency pop-up instead if a balance, without pending amounts, is short.
    bool TryRerollWeaponTrait(std::shared_ptr<WeaponTraitState> trait, bool multipleRerolls,
                              OnRerolled onRerollReceived);
    /// The callback gets the rolls, none below the trait's minimum.
    void RerollWeaponTrait(std::shared_ptr<WeaponTraitState> trait, bool multipleRerolls, OnRerolled onRerollReceived);

    /// Loads the weapon of the current location and the bullet. `onSuccess` runs when both are there, `onFail`
    /// for each that cannot be loaded.
    void ChangeGear(Callback<> onSuccess = {}, Callback<> onFail = {});
    Ref<vantel::Weapon> Weapon() const { return weapon; }
    Ref<vantel::Scope> Scope() const { return scope; }
    Ref<vantel::Bullet> Bullet() const { return bullet; }

    Event<Ref<vantel::Weapon>> onWeaponLoaded;
    Event<Ref<vantel::Bullet>> onBulletLoaded;
    Event<std::shared_ptr<LureModel>> onLureUpgraded;
    Event<std::shared_ptr<LureModel>> onLureEquipped;

private:
    void OnContentLoaded(const LoginReply& reply);
    void Load(AssetBundleSceneObject& slot, AssetBundleEntry entry, void (EquipmentManager::*onLoaded)());
    void OnWeaponLoaded();
    void OnBulletLoaded();
    void OnLoadFailed();

    WeaponState::Table weaponStates;
    Ref<vantel::Weapon> weapon;
    Ref<vantel::Scope> scope;
    Ref<vantel::Bullet> bullet;

    Ref<AssetBundleSceneObject> weaponBundleObject;
    Ref<AssetBundleSceneObject> bulletBundleObject;

    VANTEL_FIELDS(EquipmentManager, Manager, weaponBundleObject, bulletBundleObject);
};

}  // namespace vantel
