/*
 * Changes the player's lures, buffs and weapon traits on request, and works out what the traits
 * add elsewhere. A request first passes its `Require` checks, then pays, then changes the player;
 * a refusal throws, and the caller drops the turn with whatever it had changed. A trait is owned
 * when its id is in the weapon's map, and the number stored there is the bonus that `TraitBonus`
 * and `TraitTotal` sum. Changes to lures and buffs end with `RenewPreys`, because the waiting
 * preys were drawn under the old ones.
 */
#include "server/game/Gear.h"

#include <cmath>

#include "server/game/Backpack.h"
#include "server/game/Duels.h"
#include "server/game/Events.h"
#include "server/game/Hunts.h"
#include "server/game/Progress.h"

namespace server::gear {

namespace {

using vantel::WeaponContentModel;
using vantel::WeaponTraitContentModel;

/// Fractions are rolled in tenths of a percent.
constexpr double fractionSteps = 1000;

const WeaponTraitContentModel& TraitOf(const WeaponContentModel& weapon, const std::string& traitId) {
    const auto found = std::ranges::find_if(weapon.traits, [&](const auto& trait) { return trait.id == traitId; });
    Require(found != weapon.traits.end(), "unknown trait");
    return *found;
}

// Decides by the trait's type: one type is tied to an animal, two to a rarity, and the rest hold
// for whatever animal carries the weapon.
bool AppliesTo(const WeaponTraitContentModel& trait, const AnimalContentModel& animal) {
    if (trait.type == "animal_specific_weight") return trait.animalId == animal.id;
    if (trait.type == "animal_rarity_weight" || trait.type == "improved_luck_rarity")
        return trait.rarity == animal.rarity;
    return true;
}

// The weapon's level is the number of owned traits that level it up, and the trait's level is the
// number of thresholds reached. With thresholds 2 and 5 and three such traits, one threshold is
// reached, so the second entry of `levels` applies. `at` throws when the trait has fewer levels
// than that.
float MaxValue(const Turn& turn, const WeaponContentModel& weapon, const WeaponTraitContentModel& trait) {
    const OwnedWeapon owned = ValueOr(turn.player.weapons(), weapon.id);
    const auto weaponLevel = std::ranges::count_if(
        weapon.traits, [&](const auto& each) { return each.levelsUpWeapon && owned.traits().contains(each.id); });
    const auto traitLevel = std::ranges::count_if(turn.content.settings.weaponsSettings.traitLevelByWeaponLevel,
                                                  [&](int needed) { return needed <= weaponLevel; });
    return trait.levels.at(traitLevel).maxValue;
}

// A draw of 0.5 becomes a luck of 0.25, so between 0.1 and 0.5 the roll is 0.2. The two types that
// count hunts or coins are rounded to whole numbers instead.
double Roll(Turn& turn, const WeaponTraitContentModel& trait, float maxValue) {
    const bool isWhole = trait.type == "increased_rewarded_hunts" || trait.type == "increased_currency_reward";
    const double steps = isWhole ? 1 : fractionSteps;
    // Squared, so that the best values are the rare ones.
    const double luck = std::pow(turn.random.Value(), 2);
    return std::round(std::lerp(double{trait.startingValue}, double{maxValue}, luck) * steps) / steps;
}

}  // namespace

// Levels are indices into `lureLevels`. A level beyond the end gets the last entry, so level 7 of
// five entries reads entry 4.
const vantel::LureLevelContentModel& LureLevel(const Turn& turn, const AnimalContentModel& animal) {
    const size_t level = ValueOr(turn.player.lures(), animal.id).level();
    return animal.lureLevels.at(std::min(level, animal.lureLevels.size() - 1));
}

// Looks among the animals of the equipped lure's location for the owned one with the highest
// `order`; on a tie the first stays. Without an owned one there, the new player's lure is
// equipped.
void EquipOwnedLure(Turn& turn) {
    const AnimalContentModel* current = turn.content.animals.Find(turn.player.equipped_lure());
    if (current && backpack::OwnsLure(turn, current->id)) return;

    const AnimalContentModel* best = nullptr;
    for (const AnimalContentModel* animal : turn.catalogue.AnimalsOf(current ? current->locationId.c_str() : "")) {
        if (backpack::OwnsLure(turn, animal->id) && (!best || animal->order > best->order)) best = animal;
    }
    turn.player.set_equipped_lure(best ? best->id.c_str() : turn.rules.newPlayer.lure.c_str());
}

double TraitBonus(const Turn& turn, const AnimalContentModel& animal, std::string_view type) {
    const auto owned = turn.player.weapons().find(animal.weaponId);
    // Without the weapon, or with weapons switched off in the settings, there is no bonus at all.
    if (owned == turn.player.weapons().end() || !turn.content.settings.weaponsSettings.enableWeapons) return 0;
    double bonus = 0;
    for (const WeaponTraitContentModel& trait : turn.content.weapons.at(animal.weaponId).traits) {
        if (trait.type == type && AppliesTo(trait, animal)) bonus += ValueOr(owned->second.traits(), trait.id);
    }
    return bonus;
}

float TraitTotal(const Turn& turn, std::string_view type) {
    float total = 0;
    for (const auto& [id, weapon] : turn.content.weapons) {
        const OwnedWeapon owned = ValueOr(turn.player.weapons(), id);
        for (const WeaponTraitContentModel& trait : weapon.traits) {
            if (trait.type == type) total += static_cast<float>(ValueOr(owned.traits(), trait.id));
        }
    }
    return total;
}

EquipLureReply EquipLure(Turn& turn, const EquipLureRequest& request) {
    const AnimalContentModel& animal = Named(turn.content.animals, request.prey_id());
    // A duel's animal may be equipped without being owned; `EquipOwnedLure` would replace such a
    // lure.
    Require(backpack::OwnsLure(turn, animal.id) || duels::IsDuelAnimal(turn, animal.id), "the lure is not owned");
    turn.player.set_equipped_lure(animal.id);
    hunts::RenewPreys(turn);
    return {};
}

UpgradeLureReply UpgradeLure(Turn& turn, const UpgradeLureRequest& request) {
    const AnimalContentModel& animal = Named(turn.content.animals, request.prey_id());
    // Refers to the content, not to the player, so cards, coins and experience below are still
    // those of the level being left after `set_level` has run.
    const vantel::LureLevelContentModel& level = LureLevel(turn, animal);
    OwnedLure& lure = (*turn.player.mutable_lures())[animal.id];
    // Level 0 means that the lure is not owned; the brackets above have just made such an entry if
    // there was none. With five entries, level 3 can still rise to 4, and level 4 cannot.
    Require(lure.level() > 0 && lure.level() + 1 < std::ssize(animal.lureLevels), "the lure has no next level");
    Require(lure.cards() >= level.nextLevel, "not enough cards");
    lure.set_level(lure.level() + 1);
    lure.set_cards(lure.cards() - level.nextLevel);
    backpack::Spend(turn, SC, level.scCost);

    events::Count(turn, deeds::LureUpgraded{animal});
    progress::AddXp(turn, level.expFromUpgrade);
    hunts::RenewPreys(turn);
    return {};
}

SetBuffEquippedReply SetBuffEquipped(Turn& turn, const SetBuffEquippedRequest& request) {
    Require(Buff_IsValid(request.buff()), "unknown buff");
    OwnedBuff& buff = (*turn.player.mutable_buffs())[request.buff()];
    // Taking a buff off is allowed without charges; putting it on is not.
    Require(!request.equipped() || buff.charges() > 0, "the buff has no charges");
    buff.set_equipped(request.equipped());
    hunts::RenewPreys(turn);
    return {};
}

UpgradeWeaponReply BuyTrait(Turn& turn, const UpgradeWeaponRequest& request) {
    const WeaponContentModel& weapon = Named(turn.content.weapons, request.weapon_id());
    const WeaponTraitContentModel& trait = TraitOf(weapon, request.trait_id());
    auto& owned = *(*turn.player.mutable_weapons())[weapon.id].mutable_traits();
    const auto isOwned = [&](const auto& parent) { return owned.contains(parent.traitId); };
    Require(!owned.contains(trait.id), "the trait is owned already");
    // One owned parent is enough, and a trait that names no parents is open from the start.
    Require(trait.unlockedBy.empty() || std::ranges::any_of(trait.unlockedBy, isOwned), "the trait is locked");
    Require(ValueOr(turn.player.tokens(), weapon.upgradesTokenId) >= trait.price, "not enough tokens");
    backpack::AddTokens(turn, weapon.upgradesTokenId, -trait.price);
    // A bought trait begins at its lowest roll and improves through `RerollTrait`.
    owned[trait.id] = trait.startingValue;
    return {};
}

RerollWeaponTraitReply RerollTrait(Turn& turn, const RerollWeaponTraitRequest& request) {
    const WeaponContentModel& weapon = Named(turn.content.weapons, request.weapon_id());
    const WeaponTraitContentModel& trait = TraitOf(weapon, request.trait_id());
    Require(ValueOr(turn.player.weapons(), weapon.id).traits().contains(trait.id), "the trait is not owned");

    // Of a price that names both currencies, the client charges only the soft one.
    const auto& price = request.bulk() ? trait.rerollBulkPrice : trait.rerollPrice;
    const Currency currency = price.contains(SC) ? SC : HC;
    backpack::Spend(turn, currency, ValueOr(price, currency));

    // Rerolling does not change which traits are owned, so one limit holds for the whole batch.
    const float maxValue = MaxValue(turn, weapon, trait);
    double& value = turn.player.mutable_weapons()->at(weapon.id).mutable_traits()->at(trait.id);
    RerollWeaponTraitReply reply;
    for (int left = request.bulk() ? turn.content.settings.weaponsSettings.traitRerollBulkSize : 1; left > 0; --left) {
        const double rolled = Roll(turn, trait, maxValue);
        reply.add_rolls(rolled);
        // A reroll never lowers the trait: from 0.2, rolls of 0.15, 0.3 and 0.1 leave 0.3. The
        // reply lists each roll, kept or not.
        value = std::max(value, rolled);
    }
    reply.set_finalvalue(value);
    return reply;
}

}  // namespace server::gear
