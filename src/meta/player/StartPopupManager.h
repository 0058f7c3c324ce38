#pragma once

#include "core/Manager.h"
#include "messages/Messages.h"

namespace vantel {

/// Keeps how the login went, for the splash screen.
class StartPopupManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply) {
        isLoggedIn = true;
        isRodoToShow = !reply.privacy_policy_accepted();
    }

    void UnsupportedVersionError(const ::UnsupportedVersionError* /*error*/) {
        isLoggedIn = true;
        needUpdate = true;
    }

    /// The server has answered the login, either way.
    bool isLoggedIn = false;
    /// The privacy consent is still missing.
    bool isRodoToShow = false;
    bool needUpdate = false;

    VANTEL_FIELDS(StartPopupManager, Manager);
};

}  // namespace vantel
