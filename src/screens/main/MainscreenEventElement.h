#pragma once

#include <memory>

#include "core/Vantel.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AssetBundleImage;
class EventState;
class Localizer;
class NotificationElement;
class Timer;

/// A running event on the main screen: its icon, countdown and badge. A tap opens the event.
class AMainscreenEventElement : public Component {
public:
    virtual void Setup(std::shared_ptr<EventState> event);
    /// Fires "ShowBlend" once after something in the event has been unlocked.
    void CheckIfShowAnim();

protected:
    std::shared_ptr<EventState> eventState;

private:
    void OpenEvent();

    Ref<AssetBundleImage> image;
    Ref<Timer> timer;
    Ref<Button> button;
    Ref<Animator> animator;
    Ref<NotificationElement> indicator;

    VANTEL_FIELDS(AMainscreenEventElement, Component, image, timer, button, animator, indicator);
};

/// An entry with the event's name.
class MainscreenEventElement : public AMainscreenEventElement {
public:
    static constexpr std::string_view templatePath = "Gui/Events/MainscreenEventElement";

    void Setup(std::shared_ptr<EventState> event) override;

private:
    Ref<Localizer> eventName;

    VANTEL_FIELDS(MainscreenEventElement, AMainscreenEventElement, eventName);
};

/// An entry that is marked as new until the event has been opened.
class MainscreenEventElementNew : public AMainscreenEventElement {
public:
    static constexpr std::string_view templatePath = "Gui/MainScreenNew/MainscreenEventElementNew";

    void Setup(std::shared_ptr<EventState> event) override;

private:
    void ShowNewLabel();

    Ref<SceneObject> newLabel;

    VANTEL_FIELDS(MainscreenEventElementNew, AMainscreenEventElement, newLabel);
};

}  // namespace vantel
