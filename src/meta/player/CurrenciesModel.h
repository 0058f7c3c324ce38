#pragma once

#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"
#include "messages/Messages.h"

namespace vantel {

/// The player's money. The server states it at login; from then on it moves by the client's own arithmetic.
class CurrenciesModel : public UpdatableState<CurrenciesModel> {
public:
    /// Pending amounts count as owned.
    bool CheckIfHaveCurrency(Currency currency, int64_t value) const;
    /// Takes the value from the balance, which goes below zero if the pending amount had to help.
    bool TrySpendCurrency(Currency currency, int value);
    /// Lands a part of the pending amount in the balance.
    void AddCurrencyFromTemp(Currency currency, int value);

    /// Without the pending amount.
    int Balance(Currency currency) const { return (currency == HC ? hardCurrency : softCurrency).Value(); }
    /// Moves the balance up or down, without any check.
    void Add(Currency currency, int value);

    StateField<int> softCurrency;
    StateField<int> hardCurrency;
    /// Granted by the server, but not yet landed by the reward pop-up.
    int64_t tempSoftCurrency = 0;
    int64_t tempHardCurrency = 0;

    VANTEL_STATE(CurrenciesModel, softCurrency, hardCurrency);
};

}  // namespace vantel
