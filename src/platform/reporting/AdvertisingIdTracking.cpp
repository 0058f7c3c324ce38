/*
 * Asks the platform for the device's advertising id and posts it to the tracking URL with the
 * app's and the player's ids. init has to come before trackUserId, which otherwise logs an error
 * and does nothing. The service answers later in OnAnswer, which starts the Post routine only if
 * there was no error and the user allows tracking.
 */
#include "platform/reporting/AdvertisingIdTracking.h"

#include "engine/base/Services.h"
#include "engine/http/Http.h"

namespace vantel {

void AdvertisingIdTracking::init(std::string application, std::string url) {
    appId = std::move(application);
    trackingUrl = std::move(url);
    initialized = true;
}

void AdvertisingIdTracking::trackUserId(const std::string& userId) {
    if (!initialized) {
        Log::Error("[AdvertisingIdTracking] called trackUserId before initialization");
        return;
    }
    Services::Get<AdvertisingService>().RequestAdvertisingId(
        {this, [this, userId](const AdvertisingService::Answer& answer) { OnAnswer(userId, answer); }});
}

void AdvertisingIdTracking::OnAnswer(const std::string& userId, const AdvertisingService::Answer& answer) {
    const std::string id = answer.id.value_or("");
    Log::Message("[AdvertisingIdTracking] id: {}", id);
    if (!answer.error.empty()) {
        Log::Warning("[AdvertisingIdTracking] {}", answer.error);
    } else if (!answer.trackingEnabled) {
        Log::Warning("[AdvertisingIdTracking] tracking disabled by user");
    } else {
        // A missing id does not stop the report: it goes out with an empty advertisingId, so the
        // player's id is still sent.
        if (!answer.id) Log::Warning("[AdvertisingIdTracking] advertiser id is null");
        StartRoutine(Post(userId, id));
    }
}

// The strings are taken by value because a coroutine keeps its own copies of such parameters while
// it is suspended, whereas a reference could outlive the caller's string.
Routine AdvertisingIdTracking::Post(std::string userId, std::string advertisingId) {
    const std::string url = fmt::format("{}?app={}&playerPortalId={}&advertisingId={}", trackingUrl,
                                        Http::Escape(appId), Http::Escape(userId), Http::Escape(advertisingId));
    const HttpCall call = Http::Send(HttpRequest::PostForm(url, {{"ensurePost", ""}}));
    const HttpResponse response = co_await call;
    if (response.Succeeded()) {
        Log::Message("[AdvertisingIdTracking] OK!");
    } else {
        Log::Message("[AdvertisingIdTracking] Error: {}", response.error);
    }
}

}  // namespace vantel
