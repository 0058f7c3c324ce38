/*
 * Checks a price against the balance and the pending amount together, but books it on the balance
 * alone.
 */
#include "meta/player/CurrenciesModel.h"

namespace vantel {

bool CurrenciesModel::CheckIfHaveCurrency(Currency currency, int64_t value) const {
    const int64_t pending = currency == HC ? tempHardCurrency : tempSoftCurrency;
    return Currency_IsValid(currency) && Balance(currency) + pending >= value;
}

bool CurrenciesModel::TrySpendCurrency(Currency currency, int value) {
    if (!CheckIfHaveCurrency(currency, value)) return false;
    // With a balance of 30 and 50 pending, a price of 60 passes and leaves -30; landing the 50
    // then brings the balance to 20.
    Add(currency, -value);
    return true;
}

void CurrenciesModel::AddCurrencyFromTemp(Currency currency, int value) {
    if (!Currency_IsValid(currency)) return;
    (currency == HC ? tempHardCurrency : tempSoftCurrency) -= value;
    Add(currency, value);
}

void CurrenciesModel::Add(Currency currency, int value) {
    if (Currency_IsValid(currency)) {
        (currency == HC ? hardCurrency : softCurrency).SetValue(AddClamped(Balance(currency), value));
    }
}

}  // namespace vantel
