/*
 * Starts the attribution service on a login reply, then gives it the player's id, and turns each
 * purchase passed to OnPurchase into one event.
 */
#include "platform/reporting/AppsFlyerManager.h"

#include "platform/ServiceSettings.h"
#include "platform/purchases/PlatformStore.h"
#include "platform/reporting/ReportingServices.h"

namespace vantel {

void AppsFlyerManager::OnLoginReply(const LoginReply& reply) {
    const ServiceSettings& settings = ServiceSettings::Current();
    auto& attribution = Services::Get<AttributionService>();
    Log::Message("apps flyer init");
    attribution.Initialize(settings.attributionDevKey, settings.packageName, "AppsFlyerManager");
    Log::Message("appsflyer - android");
    attribution.SetCustomerUserId(std::to_string(reply.info().player_id()));
}

void AppsFlyerManager::OnPurchase(const StoreProduct& product) {
    // One call stands for one item, so revenue and price are the same text. ToString gives a plain
    // number such as 4.99, while localizedPriceText may carry a currency sign.
    const std::string price = product.localizedPrice.ToString();
    Services::Get<AttributionService>().TrackEvent(
        "af_purchase",
        {{"af_currency", product.isoCurrencyCode}, {"af_revenue", price}, {"af_price", price}, {"af_quantity", "1"}});
}

}  // namespace vantel
