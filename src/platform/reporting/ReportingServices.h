#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/base/OrderedMap.h"

// The outside services that the game tells about itself. They answer on the main thread, never inside the call.
namespace vantel {

using TextMap = OrderedMap<std::string, std::string>;

class PushService {
public:
    struct Setup {
        std::string appId;
        bool requiresConsent = false;
        bool showsWhileInFront = true;
        bool promptsByItself = true;
    };

    struct Subscription {
        bool subscribed = false;
        std::string userId;
    };

    virtual ~PushService() = default;

    virtual void Initialize(const Setup& setup) = 0;
    virtual void ProvideConsent() = 0;
    virtual void SetExternalUserId(const std::string& id) = 0;
    virtual void SendTags(const TextMap& tags) = 0;
    virtual Subscription CurrentSubscription() const = 0;

    Event<const Subscription&> onSubscriptionChanged;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// `receiver` names the scene object that the service's callbacks are for.
    virtual void Initialize(const std::string& developerKey, const std::string& appId, const std::string& receiver) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void TrackEvent(const std::string& name, const TextMap& values) = 0;
};

class CrashReportService {
public:
    struct Attachment {
        std::string fileName;
        std::string text;
    };
    using AttachmentSource = Callback<std::vector<Attachment>&>;

    virtual ~CrashReportService() = default;

    /// The source is asked to add its attachments to each report.
    virtual void ReportUnhandledExceptions(AttachmentSource source) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class AdvertisingService {
public:
    struct Answer {
        std::optional<std::string> id;
        bool trackingEnabled = false;
        std::string error;
    };

    virtual ~AdvertisingService() = default;

    virtual void RequestAdvertisingId(Callback<const Answer&> onAnswer) = 0;
};

}  // namespace vantel
