#pragma once

#include <memory>

#include "core/Vantel.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace vantel {

class Localizer;

/// Links and unlinks the social account. It stays disabled after a login that failed.
class FacebookButton : public Component {
    void OnCreate() override;
    void OnClick();
    void ShowState();

    Ref<Button> button;
    Ref<Localizer> label;

    VANTEL_FIELDS(FacebookButton, Component, button, label);
};

/// Base of the buttons that sign in to a platform. One stays disabled until its sign-in has settled.
class PlatformSignInButton : public Component {
protected:
    void OnCreate() override;
    void SignIn();
    void OnFinished();

    virtual void OnClick() = 0;
    virtual void ShowState(bool isSignedIn) = 0;

    Ref<Button> button;

    VANTEL_FIELDS(PlatformSignInButton, Component, button);
};

class GPGSButton : public PlatformSignInButton {
    void OnClick() override;
    void ShowState(bool isSignedIn) override;

    Ref<Image> image;
    Ref<Localizer> label;
    std::shared_ptr<Sprite> activeSprite, inactiveSprite;

    VANTEL_FIELDS(GPGSButton, PlatformSignInButton, image, label, activeSprite, inactiveSprite);
};

/// For the other phone platform, so it hides itself.
class GameCenterButton : public PlatformSignInButton {
    void OnCreate() override;
    void OnClick() override;
    void ShowState(bool isSignedIn) override;

    Ref<SceneObject> connectPanel, connectedPanel;

    VANTEL_FIELDS(GameCenterButton, PlatformSignInButton, connectPanel, connectedPanel);
};

}  // namespace vantel
