#pragma once

#include "server/game/Turn.h"

/// Lures, buffs and weapon traits.
namespace server::gear {

/// The player's lure level of an animal, as the content describes it.
const vantel::LureLevelContentModel& LureLevel(const Turn& turn, const AnimalContentModel& animal);

/// Equips, in place of a lure that the player does not own, the one that the client would choose.
void EquipOwnedLure(Turn& turn);

/// The sum of the owned traits of one kind on an animal's weapon, as far as they apply to that animal.
double TraitBonus(const Turn& turn, const AnimalContentModel& animal, std::string_view type);
/// The sum of the owned traits of one kind on all weapons.
float TraitTotal(const Turn& turn, std::string_view type);

EquipLureReply EquipLure(Turn& turn, const EquipLureRequest& request);
UpgradeLureReply UpgradeLure(Turn& turn, const UpgradeLureRequest& request);
SetBuffEquippedReply SetBuffEquipped(Turn& turn, const SetBuffEquippedRequest& request);
UpgradeWeaponReply BuyTrait(Turn& turn, const UpgradeWeaponRequest& request);
RerollWeaponTraitReply RerollTrait(Turn& turn, const RerollWeaponTraitRequest& request);

}  // namespace server::gear
