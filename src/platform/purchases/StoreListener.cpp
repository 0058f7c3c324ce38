/*
 * Carries a purchase from the store through the game server's check to the events that grant it.
 * Init gives the store the ids to sell, and the store's answer fills the product list that the
 * other calls search. A reported purchase goes to the server with its receipt, and OnVerified
 * finishes only transactions of products that the reply lists before it raises itemBought and
 * verificationEnded. A purchase that is not finished stays pending, and the store reports it again
 * in a later run.
 */
#include "platform/purchases/StoreListener.h"

#include <algorithm>

#include "engine/base/Services.h"
#include "net/session/ConnectionManager.h"
#include "platform/purchases/CorvaneEditorStore.h"
#include "platform/reporting/AppsFlyerManager.h"

namespace vantel {

void StoreListener::Init(const std::vector<std::string>& productIds) {
    StoreRegistry stores;
    CorvanePurchasingModule::Configure(stores);
    stores.TryAdd(std::string(GetStore()), &Services::Get<PlatformStore>());
    store = std::ranges::find_if(stores, [](const auto& entry) { return entry.second != nullptr; })->second;

    Log::Message("initializing inApps");
    std::vector<StoreProduct> definitions;
    for (const std::string& id : productIds) {
        Log::Message("inAppId: {}", id);
        definitions.push_back({.id = id, .type = ProductType::Consumable});
    }
    // The callback has to be in place first, since the store answers RetrieveProducts through it.
    store->Initialize(this);
    store->RetrieveProducts(std::move(definitions));
}

// The result points into the list, so it is good only until OnProductsRetrieved replaces that
// list.
StoreProduct* StoreListener::GetProduct(std::string_view id) {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found != products.end() ? &*found : nullptr;
}

void StoreListener::BuyItem(const std::string& itemId, const std::string& payload) {
    if (const StoreProduct* product = GetProduct(itemId)) store->Purchase(*product, payload);
}

void StoreListener::OnProductsRetrieved(std::vector<StoreProduct> retrieved) {
    products = std::move(retrieved);
    // Set before the event, so that its handlers already find the list filled and IsInitialized
    // true.
    isInitialized = true;
    initialized();
}

void StoreListener::OnPurchaseSucceeded(const std::string& productId, const std::string& receipt,
                                        const std::string& transactionId) {
    StoreProduct* product = GetProduct(productId);
    if (product == nullptr) {
        Log::Warning("[Purchasing] The purchase of {} stays pending: the server does not sell it now", productId);
        return;
    }
    product->receipt = receipt;
    product->transactionId = transactionId;

    VerifyReceiptRequest request;
    request.set_in_app_id(productId);
    request.set_receipt(receipt);
    // Whole units here, and hundredths in the purchase request: that is what the server expects.
    request.set_price(product->localizedPrice.WholeUnits());
    request.set_currency(product->isoCurrencyCode);
    // The lambda's copy holds this purchase's own transaction id. If T1 and T2 of one product are
    // both under way, the list entry holds T2 when the reply for T1 comes, and finishing by the
    // entry would leave T1 pending.
    Manager::m.connectionManager->SendRequest<VerifyReceiptReply>(
        request,
        {this, [this, purchased = *product](const VerifyReceiptReply& reply) { OnVerified(purchased, reply); }});
}

void StoreListener::OnVerified(const StoreProduct& purchased, const VerifyReceiptReply& reply) {
    std::vector<const StoreProduct*> listed;
    for (const std::string& id : reply.in_apps_ids()) {
        // The copy, because another purchase of the product may have come in since.
        const StoreProduct* product = id == purchased.id ? &purchased : GetProduct(id);
        if (product == nullptr) {
            Log::Warning("[Purchasing] The server verified the unknown product {}", id);
            continue;
        }
        store->FinishTransaction(*product, product->transactionId);
        Manager::m.appsFlyerManager->OnPurchase(*product);
        listed.push_back(product);
    }

    // The reply does not say which pack is for which product: they pair up in order, and the last takes the rest.
    for (size_t index = 0; !listed.empty() && index < static_cast<size_t>(reply.rewards_size()); ++index) {
        // With products A and B and three packs, A gets the first and B the other two. With one
        // pack, only A gets an event. The test for an empty list also keeps size() - 1 from
        // wrapping around.
        itemBought(*listed[std::min(index, listed.size() - 1)], reply.rewards(static_cast<int>(index)));
    }
    // Raised even when the reply lists nothing, so whoever waits for this purchase hears that it
    // is over. The loop below skips it by address, as a listed entry for it points to this same
    // copy.
    verificationEnded(purchased);
    for (const StoreProduct* product : listed) {
        if (product != &purchased) verificationEnded(*product);
    }
}

void StoreListener::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    if (const StoreProduct* product = GetProduct(productId)) buyItemFailed(*product, reason);
}

}  // namespace vantel
