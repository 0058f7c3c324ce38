#pragma once

#include <vector>

#include "engine/canvas/controls/PointerEvent.h"
#include "engine/input/Input.h"

namespace engine {

/// Turns the frame's touches into pointer events for the canvases.
class PointerRouter : public Owner {
public:
    PointerRouter();

    /// The one gate for all canvases: while it is shut, nothing can be hit. Fingers that are down are still seen off.
    static bool IsBlocked() { return Services::Get<PointerRouter>().blocked; }
    static void SetBlocked(bool value) { Services::Get<PointerRouter>().blocked = value; }

    /// The topmost object that a finger would hit at that point.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint);
    /// The object whose handlers a press on `hit` would reach.
    static Ref<SceneObject> PressTarget(Ref<SceneObject> hit);
    /// A finger that came down on nothing and is still held over `target`, which has come up under it since, goes to
    /// `target` as if it came down now; false if there is none. So a control takes the finger that waited for it.
    static bool HandHeldFingerTo(Ref<SceneObject> target);

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        std::vector<Ref<SceneObject>> hovered;
        bool dragsAtOnce = false;
    };

    void Route();
    void RouteMouse();
    Pointer& PointerFor(int id);

    static void Aim(Pointer& pointer, Vec2 position, Vec2 delta);
    static void Hover(Pointer& pointer, Ref<SceneObject> hit);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);

    std::vector<Pointer> pointers;
    bool blocked = false;
};

}  // namespace engine
