#pragma once

#include "meta/equipment/WeaponTokenState.h"
#include "meta/equipment/WeaponTraitState.h"
#include "meta/player/AmountModels.h"

namespace vantel {

/// A weapon with the player's progress in its trait tree. A change of a trait is a change of the weapon.
class WeaponState : public UpdatableState<WeaponState> {
public:
    using Table = OrderedMap<std::string, std::shared_ptr<WeaponState>>;

    /// `progress` is null if nothing has been bought.
    WeaponState(std::shared_ptr<const WeaponContentModel> record, const WeaponInfo* progress);

    const std::string& Id() const { return contentModel->id; }
    const std::string& NameId() const { return contentModel->nameId; }
    const AssetBundleEntry& FullIcon() const { return contentModel->fullIcon; }
    /// The token that buys its traits.
    std::shared_ptr<WeaponTokenState> Token() const;
    /// The factor by which its accuracy widens the heart.
    float HeartIncreaseStat() const;

    void RecountUpgradesAvailable();

    const std::shared_ptr<const WeaponContentModel> contentModel;
    /// The number of owned traits that award a star.
    StateField<int> level;
    /// In ascending `Order`.
    std::vector<std::shared_ptr<WeaponTraitState>> weaponTraits;
    /// 1 if a trait could be bought at the login or after the last purchase, else 0.
    const std::shared_ptr<NotificationAmountModel> upgradesAvailable = std::make_shared<NotificationAmountModel>();

private:
    void RecountLevel();

    VANTEL_STATE(WeaponState, level);
};

}  // namespace vantel
