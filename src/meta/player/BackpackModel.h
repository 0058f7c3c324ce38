#pragma once

#include "meta/equipment/BuffModel.h"
#include "meta/equipment/WeaponTokenState.h"
#include "meta/player/AmountModels.h"
#include "meta/player/CurrenciesModel.h"
#include "meta/world/LureModel.h"

namespace vantel {

/// The player's belongings. The tables are empty until the content has loaded. A change of a lure or a token is a
/// change of the backpack; buffs and currencies announce theirs alone.
class BackpackModel : public UpdatableModel {
public:
    /// By the kind's name: "Sonar".
    const BuffModel::Table& Buffs() const { return buffs; }
    void SetBuffs(BuffModel::Table table);
    /// By animal id, in the content's order.
    const LureModel::Table& Lures() const { return lures; }
    void SetLures(LureModel::Table table);
    const WeaponTokenState::Table& WeaponTokens() const { return weaponTokens; }
    void SetWeaponTokens(WeaponTokenState::Table table);

    const std::shared_ptr<LureModel>& CurrentLure() const { return currentLure; }
    /// Changes it on the client only; `EquipmentManager::EquipLure` also tells the server.
    void SetCurrentLure(std::shared_ptr<LureModel> lure);

    bool CheckIfHaveCurrency(Currency currency, int64_t value) const {
        return currenciesModel->CheckIfHaveCurrency(currency, value);
    }
    bool TrySpendCurrency(Currency currency, int value) { return currenciesModel->TrySpendCurrency(currency, value); }
    int AllUpgradeAvailable() const;

    const std::shared_ptr<CurrenciesModel> currenciesModel = std::make_shared<CurrenciesModel>();
    /// The lure upgrades that the cards pay for.
    const std::shared_ptr<NotificationAmountModel> cardFusionCount = std::make_shared<NotificationAmountModel>();

private:
    void OnValueChanged() override;
    template <class Table>
    void Replace(Table& current, Table next);

    BuffModel::Table buffs;
    LureModel::Table lures;
    WeaponTokenState::Table weaponTokens;
    std::shared_ptr<LureModel> currentLure;
};

}  // namespace vantel
