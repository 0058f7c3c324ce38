#pragma once

#include <map>

#include "core/Manager.h"
#include "meta/ports/InAppStore.h"
#include "platform/purchases/StoreListener.h"

namespace vantel {

/// What to do when a purchase has ended; either may be empty.
struct RequestCallback {
    void Invoke(bool isOk) const { (isOk ? onOk : onFail)(); }

    Callback<> onOk;
    Callback<> onFail;
};

/// Buys offers for real money. The game server prepares each purchase, verifies its receipt and grants its rewards.
class IAPManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);

    bool IsInitialized() const { return storeListener.IsInitialized(); }
    /// Null for a product that the login did not name.
    const StoreProduct* GetProduct(std::string_view id) { return storeListener.GetProduct(id); }
    const std::vector<StoreProduct>& Products() const { return storeListener.GetProducts(); }

    /// Ignored, with neither callback, while a purchase of the same product is under way.
    void BuyItem(const std::string& shopItemId, const std::string& iapId, const std::string& purchaseUrl,
                 Callback<> onOk, Callback<> onFail);

    CallbackHandler ShopInitialized;

private:
    void OnCreate() override;
    void OnItemBought(const StoreProduct& product, const GrantedItemPackInfo& pack);
    void OnBuyItemFailed(const StoreProduct& product, PurchaseFailureReason reason);
    /// Ends the product's purchase; false if none was under way.
    bool Conclude(const std::string& productId, bool isOk);

    StoreListener storeListener;
    std::map<std::string, RequestCallback> buyItemCallbacks;

    VANTEL_FIELDS(IAPManager, Manager);
};

/// The shop's port to the store, served by the manager of the running game.
class IAPManagerStore final : public InAppStore {
public:
    CallbackHandler& ShopInitialized() override { return Manager::m.iapManager->ShopInitialized; }
    std::string LocalizedPrice(const std::string& productId) override;
    void BuyItem(const std::string& offerId, const std::string& productId, const std::string& purchaseUrl,
                 Callback<> onOk, Callback<> onFail) override {
        Manager::m.iapManager->BuyItem(offerId, productId, purchaseUrl, std::move(onOk), std::move(onFail));
    }
};

}  // namespace vantel
