#pragma once

#include <memory>

#include "ui/windows/Window.h"

namespace engine {
class Button;
}

namespace vantel {

class AnchoringScrollRect;
class AssetBundleImage;
class EventState;
class Localizer;
class Timer;
class VirtualElement;
class VirtualElementGroup;

/// The card of one running event.
class EventSlot : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventSlot";

    void Setup(std::shared_ptr<EventState> eventState);
    /// Takes the place of what an earlier event's end would have done: cards are recycled.
    void SetEndAction(Callback<> action);

private:
    Ref<AssetBundleImage> image;
    Ref<Localizer> eventName, eventDescription;
    /// Shown and hidden with its parent.
    Ref<Timer> timer;
    Ref<Button> button;
    Ref<SceneObject> newLabel;

    VANTEL_FIELDS(EventSlot, Component, image, eventName, eventDescription, timer, button, newLabel);
};

/// A row of the running events, each of which leaves it when its time is up.
class EventsListWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventsListWindow";

    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }

    void Setup();

private:
    void RemoveCard(Ref<VirtualElement> element);
    void LayOut();

    Ref<VirtualElementGroup> eventSlotGroup;
    Ref<AnchoringScrollRect> scroll;
    Ref<SceneObject> noEvents;

    VANTEL_FIELDS(EventsListWindow, Window, eventSlotGroup, scroll, noEvents);
};

}  // namespace vantel
