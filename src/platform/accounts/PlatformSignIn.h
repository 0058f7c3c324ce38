#pragma once

#include <string>

#include "core/Vantel.h"

namespace vantel {

/// The platform's own user account, as a service. It answers on the main thread, never inside the call.
class PlatformSignIn {
public:
    virtual ~PlatformSignIn() = default;

    /// Makes it ready, asking it to provide server authorisation codes.
    virtual void Activate(bool debugLog) = 0;
    /// A silent sign-in shows nothing, and fails unless the user has signed in before.
    virtual void SignIn(bool silent, Callback<bool> onFinished) = 0;
    virtual void SignOut() = 0;

    virtual bool IsSignedIn() const = 0;
    virtual std::string UserId() const = 0;
    /// What the game server can verify the identity with.
    virtual std::string ServerAuthCode() = 0;
};

}  // namespace vantel
