/*
 * Plays a store in which no money moves: prices come from a resource, and purchases that are not
 * finished are kept in the preferences as JSON. Reports to the listener go through Answer, which
 * defers them until after the call. A purchase is recorded before it is reported and leaves the
 * record only in FinishTransaction, so each RetrieveProducts that succeeds reports it again until
 * then. The members available and outcome choose which answer is played.
 */
#include "core/content/json/Json.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/system/Preferences.h"
#include "platform/standins/StandIns.h"

namespace vantel {
namespace {

constexpr std::string_view unconfirmedKey = "standin.store.unconfirmed";
constexpr std::string_view transactionCountKey = "standin.store.transactions";

struct PriceList {
    std::string currency;
    std::string symbol;
    Money otherwise;
    OrderedMap<std::string, Money> prices;

    VANTEL_RECORD(PriceList, currency, symbol, otherwise, prices);
};

/// From the transaction's id to its product and receipt.
Json Unconfirmed() {
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object. Missing or broken data therefore counts as no purchases.
    const Json stored = Json::parse(Preferences::GetString(unconfirmedKey), nullptr, /*allow_exceptions=*/false);
    return stored.is_object() ? stored : Json::object();
}

void Keep(const Json& unconfirmed) {
    Preferences::SetString(unconfirmedKey, unconfirmed.dump());
    Preferences::Save();
}

}  // namespace

int StandInStore::UnconfirmedCount() {
    return static_cast<int>(Unconfirmed().size());
}

void StandInStore::Answer(std::function<void(StoreCallback&)> report) {
    // The listener is taken now but tested when the deferred call runs, because it may have gone
    // in between.
    Engine::Defer({this, [listener = callback, report = std::move(report)] {
                       if (listener) report(*listener);
                   }});
}

void StandInStore::RetrieveProducts(std::vector<StoreProduct> definitions) {
    if (!available) {
        Answer([](StoreCallback& listener) {
            listener.OnSetupFailed(InitializationFailureReason::PurchasingUnavailable);
        });
        return;
    }
    const auto list = Resources::Require<PriceList>("StandInStore");
    for (StoreProduct& product : definitions) {
        product.title = product.id;
        // A product without a price of its own gets the common one. With the symbol $ and a price
        // of 4.99, the text below becomes "$4.99 (test)".
        product.localizedPrice = list->prices.contains(product.id) ? list->prices.at(product.id) : list->otherwise;
        product.localizedPriceText = fmt::format("{}{} (test)", list->symbol, product.localizedPrice.ToString());
        product.isoCurrencyCode = list->currency;
    }
    // The products have to be reported first: StoreListener looks up each purchase in its list,
    // and leaves it pending if the product is not there.
    Answer([definitions = std::move(definitions), unconfirmed = Unconfirmed()](StoreCallback& listener) {
        listener.OnProductsRetrieved(definitions);
        for (const auto& purchase : unconfirmed.items()) {
            listener.OnPurchaseSucceeded(purchase.value().at("product"), purchase.value().at("receipt"),
                                         purchase.key());
        }
    });
}

void StandInStore::Purchase(const StoreProduct& product, const std::string& developerPayload) {
    // These two outcomes use up no transaction number and leave no record, so nothing is reported
    // again later.
    if (outcome == Outcome::Fail || outcome == Outcome::Cancel) {
        const auto reason =
            outcome == Outcome::Fail ? PurchaseFailureReason::PaymentDeclined : PurchaseFailureReason::UserCancelled;
        Answer([id = product.id, reason](StoreCallback& listener) { listener.OnPurchaseFailed(id, reason); });
        return;  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda
    }

    const int number = Preferences::GetInt(transactionCountKey) + 1;
    Preferences::SetInt(transactionCountKey, number);
    const std::string transactionId = fmt::format("stand-in-{}", number);
    const std::string receipt = fmt::format("{} {}", transactionId, developerPayload);
    Json unconfirmed = Unconfirmed();
    unconfirmed[transactionId] = {{"product", product.id}, {"receipt", receipt}};
    Keep(unconfirmed);

    // The purchase is already on record, so a stalled one is silent now and is reported after the
    // next RetrieveProducts.
    if (outcome == Outcome::Stall) return;
    Answer([id = product.id, receipt, transactionId](StoreCallback& listener) {
        listener.OnPurchaseSucceeded(id, receipt, transactionId);
    });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda

void StandInStore::FinishTransaction(const StoreProduct& /*product*/, const std::string& transactionId) {
    Json unconfirmed = Unconfirmed();
    // An id that is unknown or already finished erases nothing, and then nothing is written.
    if (unconfirmed.erase(transactionId) > 0) Keep(unconfirmed);
}

}  // namespace vantel
