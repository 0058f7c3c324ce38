#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/Canvas.h"
#include "ui/windows/Window.h"

namespace vantel {

/// A see-through window in which an object flies from one window to a place in another, lower on the stack.
class AnimateBetweenWindowsWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/AnimateBetweenWindowsWindow";

    bool IsFullscreen() const override { return false; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    LocationVisibility ShowLocation() const override { return showLocation; }

    /// Prepares the flight. The caller raises the three events from its animations: the first starts the flight, the
    /// second shows the end window, the third pops back to it. The start window's animator gets "Hide", the end
    /// window's "HideImmediately" and "Show", the destination's "HideImmediately" and "OnArrival".
    void AnimateObjectWithJump(Ref<Window> startWindow, Ref<Window> endWindow, Ref<SceneObject> objectToAnimate,
                               Ref<SceneObject> destination, float objectTravelTime, Event<>& startObjectMovement,
                               Event<>& onEndStartWindowHiding, Event<>& onEndElementArrivalAnimation);

private:
    Routine ShowCopyNextFrame(Ref<SceneObject> copy, Ref<SceneObject> original);
    Tween BuildFlight(Ref<SceneObject> copy, Ref<SceneObject> destination, float seconds, float endMatch) const;

    Ref<CanvasScaler> canvasScaler;
    /// In world units.
    float jumpHeight = 3;
    LocationVisibility showLocation = LocationVisibility::INHERIT;

    VANTEL_FIELDS(AnimateBetweenWindowsWindow, Window, canvasScaler, jumpHeight);
};

}  // namespace vantel
