/*
 * Sends pointer events and runs a frame after each one, so the interface handles them one by one.
 * The last position is kept for moving on and letting go.
 */
#include "tests/support/Finger.h"

#include "engine/canvas/Canvases.h"
#include "engine/system/RawInput.h"

namespace engine {

Vec2 Finger::CenterOf(const SceneObject& object) {
    // Brings the layout up to date before measuring.
    Canvases::ForceUpdate();
    return Canvases::ScreenRect(*object.GetComponent<RectTransform>()).Center();
}

void Finger::Press(Vec2 point) {
    position = point;
    RawInput::Send(RawPointer{RawPointer::Phase::Down, 0, position});
    frame();
}

void Finger::MoveTo(Vec2 point, int frames) {
    const Vec2 start = position;
    for (int step = 1; step <= frames; ++step) {
        // Moving from 0 to 100 in 4 frames sends 25, 50, 75 and 100, so the last step lands on the
        // target.
        position = Lerp(start, point, static_cast<float>(step) / static_cast<float>(frames));
        RawInput::Send(RawPointer{RawPointer::Phase::Move, 0, position});
        frame();
    }
}

void Finger::Release() {
    RawInput::Send(RawPointer{RawPointer::Phase::Up, 0, position});
    frame();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Finger::Fling(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

}  // namespace engine
