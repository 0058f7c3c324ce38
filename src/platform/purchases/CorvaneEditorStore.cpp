#include "platform/purchases/CorvaneEditorStore.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/math/Random.h"

namespace vantel {

void CorvaneEditorStore::RetrieveProducts(std::vector<StoreProduct> definitions) {
    constexpr double highestPrice = 1000;
    for (StoreProduct& product : definitions) {
        product.localizedPrice = Money::FromHundredths(RoundToInt(Random::Shared().Value() * highestPrice * 100));
        product.localizedPriceText = product.localizedPrice.ToString();
        product.title = "Fake title for " + product.id;
        product.description = "Fake description";
        product.isoCurrencyCode = "PLN";
    }
    m_Biller->OnProductsRetrieved(std::move(definitions));
}

void CorvaneEditorStore::Purchase(const StoreProduct& product, const std::string& developerPayload) {
    Log::Message("[CorvaneEditorStore] Purchasing product: {}, with developer payload: {}", product.id,
                 developerPayload);
    if (product.type != ProductType::Consumable) m_PurchasedProducts.push_back(product.id);
    m_Biller->OnPurchaseSucceeded(product.id, developerPayload, to_string(boost::uuids::random_generator()()));
}

void CorvaneEditorStore::FinishTransaction(const StoreProduct& product, const std::string& transactionId) {
    Log::Message("[CorvaneEditorStore] Finishig transaction: {}, for productId: {}", transactionId, product.id);
}

}  // namespace vantel
