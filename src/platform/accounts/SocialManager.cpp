/*
 * Owns the sign-in method in use and passes sign-in and logout calls on to it. OnCreate makes a
 * GpgsAuthentication and routes its callback to the `onAuthFinished` event; until then the calls
 * do nothing.
 */
#include "platform/accounts/SocialManager.h"

namespace vantel {

void SocialManager::OnCreate() {
    Manager::OnCreate();
    socialAuthentication = std::make_unique<GpgsAuthentication>();
    socialAuthentication->Setup({this, [this] { onAuthFinished(); }});
}

void SocialManager::OnDestroy() {
    if (socialAuthentication) socialAuthentication->Shutdown();
}

void SocialManager::OnLoginReply(const LoginReply& /*reply*/) {
    // Silent, so that logging in to the game never brings up a sign-in dialogue.
    if (socialAuthentication) socialAuthentication->Authenticate(/*silent=*/true, /*autoConnect=*/true);
}

void SocialManager::Authenticate() {
    if (socialAuthentication) socialAuthentication->Authenticate(/*silent=*/false, /*autoConnect=*/true);
}

void SocialManager::Logout(Callback<> onFinish) {
    if (socialAuthentication) socialAuthentication->Logout(std::move(onFinish));
}

}  // namespace vantel
