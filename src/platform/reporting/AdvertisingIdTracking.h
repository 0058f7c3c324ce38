#pragma once

#include "platform/reporting/ReportingServices.h"

namespace vantel {

/// Reports the device's advertising id together with a player's. The game does not use it.
class AdvertisingIdTracking : public Component {
public:
    void init(std::string application, std::string url);
    void trackUserId(const std::string& userId);

private:
    void OnAnswer(const std::string& userId, const AdvertisingService::Answer& answer);
    Routine Post(std::string userId, std::string advertisingId);

    std::string appId;
    std::string trackingUrl;
    bool initialized = false;

    VANTEL_FIELDS(AdvertisingIdTracking, Component);
};

}  // namespace vantel
