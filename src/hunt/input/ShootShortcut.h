#pragma once

#include "core/Vantel.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace vantel {

/// A mouse cannot hold the stick and press the button as two thumbs can, so its other button and the space bar press
/// the button on this object.
class ShootShortcut final : public Component, public PressHandler {
public:
    /// Its keys, or the button itself, were pressed while the button is shown but cannot be pressed yet.
    Event<> onLockedPress;

    void OnPointerDown(const PointerEvent& event) override;

private:
    /// Before anything moves, as with a click.
    int ExecutionOrder() const override { return -50; }
    void OnFrame() override;

    /// Says so, to those who have a mouse.
    Ref<SceneObject> hint;

    VANTEL_FIELDS(ShootShortcut, Component, hint);
};

}  // namespace vantel
