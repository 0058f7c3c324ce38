#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Operates the interface through raw pointer events, running frames in between.
class Finger {
public:
    /// `runFrame` runs one frame of the test's engine.
    explicit Finger(std::function<void()> runFrame) : frame(std::move(runFrame)) {}

    /// The middle of an interface object, in screen pixels.
    static Vec2 CenterOf(const SceneObject& object);

    void Press(Vec2 point);
    /// In a straight line, over that many frames.
    void MoveTo(Vec2 point, int frames = 1);
    void Release();

    void Tap(Vec2 point);
    void Tap(const SceneObject& object) { Tap(CenterOf(object)); }
    /// Lets go while still moving.
    void Fling(Vec2 from, Vec2 to, int frames = 10);

private:
    std::function<void()> frame;
    Vec2 position{0};
};

}  // namespace engine
