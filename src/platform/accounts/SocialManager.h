#pragma once

#include "core/Manager.h"
#include "platform/accounts/SocialAuthentication.h"

namespace vantel {

/// Ties the game account to the platform's identity, so that it can be recovered on another device.
class SocialManager : public Manager {
public:
    /// Signs in silently.
    void OnLoginReply(const LoginReply& reply);
    /// Signs in with the platform's own dialogue.
    void Authenticate();
    bool Authenticated() const { return socialAuthentication && socialAuthentication->IsAuthenticated(); }
    void Logout(Callback<> onFinish);

    /// A sign-in has ended with the identity belonging to this player.
    Event<> onAuthFinished;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::unique_ptr<ISocialAuthentication> socialAuthentication;

    VANTEL_FIELDS(SocialManager, Manager);
};

}  // namespace vantel
