/*
 * Compares the fingers that are down in a frame with the ids remembered from earlier frames and
 * raises press and release events from the difference. Apart from that, it counts blocks and
 * passes the outcome to the pointer router.
 */
#include "core/input/InputManager.h"

#include <algorithm>

#include "engine/canvas/controls/PointerRouter.h"
#include "engine/input/Input.h"

namespace vantel {

void InputManager::BlockInput() {
    ++blockInputCounter;
    PointerRouter::SetBlocked(IsInputBlocked());
}

void InputManager::UnlockInput() {
    --blockInputCounter;
    PointerRouter::SetBlocked(IsInputBlocked());
}

void InputManager::OnDestroy() {
    // The gate outlives a restart; the blocks do not.
    if (std::exchange(blockInputCounter, 0) > 0) PointerRouter::SetBlocked(false);
}

void InputManager::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (std::ranges::find(touches, touch.fingerId) != touches.end()) continue;
        touches.push_back(touch.fingerId);
        onPress();
    }
    // New ids were added first, so a swap is noticed too: if finger 1 gives way to finger 2 within
    // a frame, the list holds 1 and 2 while the count is 1, and a release follows the press.
    if (Input::TouchCount() < std::ssize(touches)) {
        touches.clear();
        for (const Touch& touch : Input::Touches()) touches.push_back(touch.fingerId);
        onRelease();
    }
}

Routine InputManager::SubscribeNextFrame(Event<>* event, Callback<> action) {
    co_await NextFrame{};
    event->Add(std::move(action));
}

}  // namespace vantel
