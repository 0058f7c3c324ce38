#pragma once

#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/base/OrderedMap.h"
#include "platform/purchases/Money.h"

namespace vantel {

enum class ProductType { Consumable, NonConsumable };
VANTEL_ENUM(ProductType, Consumable, NonConsumable);

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
VANTEL_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);

enum class PurchaseFailureReason { UserCancelled, PaymentDeclined, ProductUnavailable, Unknown };
VANTEL_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, ProductUnavailable, Unknown);

/// Something that the store sells.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;

    // The store fills these in.
    std::string title;
    std::string description;
    Money localizedPrice;
    std::string localizedPriceText;
    std::string isoCurrencyCode;

    // Of the latest purchase.
    std::string receipt;
    std::string transactionId;
};

/// Where a store reports to, on the main thread.
class StoreCallback : public Owner {
public:
    virtual ~StoreCallback() = default;

    virtual void OnSetupFailed(InitializationFailureReason reason) = 0;
    virtual void OnProductsRetrieved(std::vector<StoreProduct> products) = 0;
    /// Again in every run, until the transaction is finished.
    virtual void OnPurchaseSucceeded(const std::string& productId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// A store that sells for real money. The platform's own is a service.
class PlatformStore {
public:
    virtual ~PlatformStore() = default;

    virtual void Initialize(Ref<StoreCallback> callback) = 0;
    virtual void RetrieveProducts(std::vector<StoreProduct> definitions) = 0;
    virtual void Purchase(const StoreProduct& product, const std::string& developerPayload) = 0;
    virtual void FinishTransaction(const StoreProduct& product, const std::string& transactionId) = 0;
};

/// The stores on offer, by name. The first that has an instance is used.
using StoreRegistry = OrderedMap<std::string, PlatformStore*>;

}  // namespace vantel
