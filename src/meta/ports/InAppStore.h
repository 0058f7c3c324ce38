#pragma once

#include <string>

#include "core/util/CallbackHandler.h"

namespace vantel {

/// The port to the platform's store, where offers are bought with real money.
class InAppStore {
public:
    virtual ~InAppStore() = default;

    /// Finished once the store is ready.
    virtual CallbackHandler& ShopInitialized() = 0;
    /// Only once the store is ready.
    virtual std::string LocalizedPrice(const std::string& productId) = 0;
    /// Runs one of the two callbacks; after `onOk` it hands the granted pack to `ShopManager::PurchaseShopItemReply`.
    virtual void BuyItem(const std::string& offerId, const std::string& productId, const std::string& purchaseUrl,
                         Callback<> onOk, Callback<> onFail) = 0;
};

}  // namespace vantel
