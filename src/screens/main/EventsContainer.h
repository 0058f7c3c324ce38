/*
 * Splits an event list into shared upkeep and a choice of entry: the base owns the entries and
 * decides when they are made, while a subclass supplies only the kind of element.
 */
#pragma once

#include <vector>

#include "core/Vantel.h"

namespace engine {
class CanvasGroup;
}

namespace vantel {

class AMainscreenEventElement;

/// The first three running events. Entries are made when needed and then reused.
class AEventsContainer : public Component {
public:
    // The owner has to call this, as OnEnable neither draws the entries nor subscribes.
    void Setup();

protected:
    virtual Ref<AMainscreenEventElement> CreateEntry(Ref<SceneObject> parent) const = 0;

private:
    void OnEnable() override;
    void Rebuild();

    Ref<SceneObject> eventContainer;
    Ref<CanvasGroup> canvasGroup;
    // Filled at run time, so it is not listed among the fields below. It never shrinks.
    std::vector<Ref<AMainscreenEventElement>> elements;

    VANTEL_FIELDS(AEventsContainer, Component, eventContainer, canvasGroup);
};

/// Holds `MainscreenEventElement`s.
class EventsContainer : public AEventsContainer {
    Ref<AMainscreenEventElement> CreateEntry(Ref<SceneObject> parent) const override;

    VANTEL_FIELDS(EventsContainer, AEventsContainer);
};

/// Holds `MainscreenEventElementNew`s.
class EventsContainerNew : public AEventsContainer {
    Ref<AMainscreenEventElement> CreateEntry(Ref<SceneObject> parent) const override;

    VANTEL_FIELDS(EventsContainerNew, AEventsContainer);
};

}  // namespace vantel
