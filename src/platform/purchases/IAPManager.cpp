#include "platform/purchases/IAPManager.h"

#include "meta/Popups.h"
#include "meta/shop/ShopManager.h"
#include "net/session/ConnectionManager.h"

namespace vantel {

void IAPManager::OnCreate() {
    Manager::OnCreate();
    storeListener.initialized.Add(this, [this] {
        Log::Message("[Purchasing] Initialized");
        ShopInitialized.SignalFinished();
    });
    storeListener.initializationFailed.Add(this, [](InitializationFailureReason reason) {
        Log::Message("[Purchasing] Initialization failed: {}", EnumName(reason));
    });
    storeListener.itemBought.Add(this, &IAPManager::OnItemBought);
    storeListener.buyItemFailed.Add(this, &IAPManager::OnBuyItemFailed);
    storeListener.verificationEnded.Add(this, [this](const StoreProduct& product) { Conclude(product.id, false); });
}

void IAPManager::OnLoginReply(const LoginReply& reply) {
    const auto& ids = reply.required_store_products_ids();
    storeListener.Init({ids.begin(), ids.end()});
}

void IAPManager::BuyItem(const std::string& shopItemId, const std::string& iapId, const std::string& purchaseUrl,
                         Callback<> onOk, Callback<> onFail) {
    const StoreProduct* product = IsInitialized() ? GetProduct(iapId) : nullptr;
    if (product == nullptr) {
        onFail();
        return;
    }
    if (buyItemCallbacks.contains(iapId)) return;

    PurchaseShopItemWithInAppRequest request;
    request.set_id(shopItemId);
    request.set_price(product->localizedPrice.Hundredths());
    request.set_currency(product->isoCurrencyCode);
    request.set_purchase_url(purchaseUrl);
    buyItemCallbacks[iapId] = {std::move(onOk), std::move(onFail)};
    m.connectionManager->SendRequest<PurchaseShopItemWithInAppReply>(
        request, {this, [this, iapId](const PurchaseShopItemWithInAppReply& reply) {
                      storeListener.BuyItem(iapId, reply.payload());
                  }});
}

bool IAPManager::Conclude(const std::string& productId, bool isOk) {
    const auto entry = buyItemCallbacks.extract(productId);
    if (entry) entry.mapped().Invoke(isOk);
    return !entry.empty();
}

void IAPManager::OnItemBought(const StoreProduct& product, const GrantedItemPackInfo& pack) {
    const Callback<> show(this, [pack] { m.shopManager->PurchaseShopItemReply(pack); });
    if (Conclude(product.id, true)) {
        show();
    } else {
        // Nobody waits for it: it was bought in an earlier run, or came as a second pack.
        meta::QueuePopup(meta::Popup::GRANTED_ITEM_PACK, show);
    }
}

void IAPManager::OnBuyItemFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Conclude(product.id, false);
    const bool isHarmless = reason == PurchaseFailureReason::UserCancelled || reason == PurchaseFailureReason::Unknown;
    if (isHarmless) Log::Message(EnumName(product.type));
    Log::Write(isHarmless ? LogLevel::Message : LogLevel::Error,
               fmt::format("[Purchasing] Purchase failed, reason: {}", EnumName(reason)));
}

std::string IAPManagerStore::LocalizedPrice(const std::string& productId) {
    const StoreProduct* product = Manager::m.iapManager->GetProduct(productId);
    return product != nullptr ? product->localizedPriceText : std::string();
}

}  // namespace vantel
