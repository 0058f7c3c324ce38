/*
 * Drives the account buttons: each click starts a request, and a completion callback redraws the
 * button. The platform buttons share the sign-in steps of PlatformSignInButton and differ in what
 * a click does and how the state looks. Completion handlers ask the manager for the current state
 * instead of receiving a result.
 */
#include "screens/settings/SocialButtons.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "platform/accounts/SocialManager.h"
#include "platform/social/FacebookManager.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void FacebookButton::OnCreate() {
    button->SetOnClick(this, &FacebookButton::OnClick);
    ShowState();
}

void FacebookButton::OnClick() {
    // Blocks a second click while the request runs; ShowState, the callback of both requests,
    // unblocks the button.
    button->SetInteractable(false);
    const Ref<FacebookManager> facebook = Manager::m.facebookManager;
    if (facebook->IsLoggedIn()) {
        facebook->DisconnectFromFacebook({this, &FacebookButton::ShowState});
    } else {
        facebook->ConnectWithFacebook({this, &FacebookButton::ShowState});
    }
}

void FacebookButton::ShowState() {
    button->SetInteractable(true);
    if (label)
        label->SetId(Manager::m.facebookManager->IsLoggedIn() ? "settings_disconnect" : "settings_connect_facebook");
}

void PlatformSignInButton::OnCreate() {
    // OnClick is virtual, so this binding reaches the derived button's version.
    button->SetOnClick(this, &PlatformSignInButton::OnClick);
    ShowState(Manager::m.socialManager->Authenticated());
}

void PlatformSignInButton::SignIn() {
    button->SetInteractable(false);
    // Subscribes before Authenticate, so that a sign-in that finishes at once is still noticed.
    Manager::m.socialManager->onAuthFinished.AddOnce(this, &PlatformSignInButton::OnFinished);
    Manager::m.socialManager->Authenticate();
}

void PlatformSignInButton::OnFinished() {
    Manager::m.socialManager->onAuthFinished.Remove(this, &PlatformSignInButton::OnFinished);
    // Has to precede ShowState, since GameCenterButton disables the button again there when signed
    // in.
    button->SetInteractable(true);
    ShowState(Manager::m.socialManager->Authenticated());
}

void GPGSButton::OnClick() {
    if (!Manager::m.socialManager->Authenticated()) {
        SignIn();
        return;
    }
    button->SetInteractable(false);
    // Logout calls OnFinished directly, without the onAuthFinished subscription that SignIn makes.
    Manager::m.socialManager->Logout({this, &GPGSButton::OnFinished});
}

void GPGSButton::ShowState(bool isSignedIn) {
    label->SetId(isSignedIn ? "settings_disconnect" : "settings_connect_gpgs");
    image->SetSprite(isSignedIn ? activeSprite : inactiveSprite);
}

void GameCenterButton::OnCreate() {
    PlatformSignInButton::OnCreate();
    Host().SetActive(false);
}

void GameCenterButton::OnClick() {
    if (!Manager::m.socialManager->Authenticated()) SignIn();
}

void GameCenterButton::ShowState(bool isSignedIn) {
    connectedPanel->SetActive(isSignedIn);
    connectPanel->SetActive(!isSignedIn);
    button->SetInteractable(!isSignedIn);
}

}  // namespace vantel
