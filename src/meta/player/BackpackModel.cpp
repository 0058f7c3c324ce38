/*
 * Passes each change of a held lure or token on as a change of the backpack, which in turn
 * recounts the affordable upgrades for the badge.
 */
#include "meta/player/BackpackModel.h"

#include "meta/world/LocationModel.h"

namespace vantel {

template <class Table>
void BackpackModel::Replace(Table& current, Table next) {
    // Models are shared and may outlive the table, so the old ones are unsubscribed first; a
    // dropped lure would otherwise go on signalling this backpack.
    for (const auto& [id, model] : current) model->onValueChanged.RemoveAll(this);
    current = std::move(next);
    for (const auto& [id, model] : current) model->onValueChanged.Add(this, &BackpackModel::SignalValueChanged);
    SignalValueChanged();
}

void BackpackModel::SetBuffs(BuffModel::Table table) {
    buffs = std::move(table);
    SignalValueChanged();
}

void BackpackModel::SetLures(LureModel::Table table) {
    Replace(lures, std::move(table));
}

void BackpackModel::SetWeaponTokens(WeaponTokenState::Table table) {
    Replace(weaponTokens, std::move(table));
}

void BackpackModel::SetCurrentLure(std::shared_ptr<LureModel> lure) {
    if (lure == currentLure) return;
    // The field changes before either lure is told, so whoever reacts to `SetEquipped` finds the
    // new lure in `CurrentLure`.
    const auto previous = std::exchange(currentLure, lure);
    if (previous) previous->SetEquipped(false);
    if (lure) lure->SetEquipped(true);
    SignalValueChanged();
}

int BackpackModel::AllUpgradeAvailable() const {
    int upgrades = 0;
    for (const auto& [id, lure] : lures) upgrades += lure->UpgradesAvailable();
    return upgrades;
}

void BackpackModel::OnValueChanged() {
    if (lures.empty()) return;
    cardFusionCount->SetAmount(AllUpgradeAvailable());
    for (const auto& [id, location] : LocationModel::All()) location->FusionNotification();
}

}  // namespace vantel
