#pragma once

#include "messages/Messages.h"
#include "platform/purchases/PlatformStore.h"

namespace vantel {

/// The game's side of the store. A purchase stays pending there until the game server has verified its receipt.
class StoreListener final : public StoreCallback {
public:
    void Init(const std::vector<std::string>& productIds);
    bool IsInitialized() const { return isInitialized; }

    const std::vector<StoreProduct>& GetProducts() const { return products; }
    /// Null for a product that was not registered.
    StoreProduct* GetProduct(std::string_view id);
    static std::string_view GetStore() { return "google"; }

    void BuyItem(const std::string& itemId, const std::string& payload);

    void OnSetupFailed(InitializationFailureReason reason) override { initializationFailed(reason); }
    void OnProductsRetrieved(std::vector<StoreProduct> retrieved) override;
    void OnPurchaseSucceeded(const std::string& productId, const std::string& receipt,
                             const std::string& transactionId) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;
    /// The game server's answer to the receipt of a purchase.
    void OnVerified(const StoreProduct& purchased, const VerifyReceiptReply& reply);

    Event<> initialized;
    Event<InitializationFailureReason> initializationFailed;
    /// Once for each pack granted.
    Event<const StoreProduct&, const GrantedItemPackInfo&> itemBought;
    Event<const StoreProduct&, PurchaseFailureReason> buyItemFailed;
    /// After the packs of a verification: for the product asked about and each that was listed. No more will come.
    Event<const StoreProduct&> verificationEnded;

private:
    PlatformStore* store = nullptr;
    std::vector<StoreProduct> products;
    bool isInitialized = false;
};

}  // namespace vantel
