#pragma once

#include "core/Manager.h"
#include "net/session/MessageListener.h"
#include "platform/reporting/ReportingServices.h"

namespace vantel {

/// Tells the push service who the player is, and the game server whether the device takes pushes.
class OneSignalManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);

private:
    void OnStart() override;
    void ReportSubscription(const PushService::Subscription& state);

    MessageListener<TagsUpdatedNotification> tagsListener;

    VANTEL_FIELDS(OneSignalManager, Manager);
};

}  // namespace vantel
