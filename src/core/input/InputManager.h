#pragma once

#include <vector>

#include "core/Manager.h"

namespace vantel {

/// Announces fingers that come down or go up anywhere, and can make the interface deaf to them.
class InputManager : public Manager {
public:
    /// These two subscribe in the next frame, so that the touch being handled now is not heard.
    void AddOnPressEvent(Callback<> action) { StartRoutine(SubscribeNextFrame(&onPress, std::move(action))); }
    void AddOnReleaseEvent(Callback<> action) { StartRoutine(SubscribeNextFrame(&onRelease, std::move(action))); }
    void RemoveOnPressEvent(const Callback<>& action) { onPress.Remove(action.Id()); }
    void RemoveOnReleaseEvent(const Callback<>& action) { onRelease.Remove(action.Id()); }

    /// The interface takes no touches while there have been more blocks than unlocks.
    void BlockInput();
    void UnlockInput();
    bool IsInputBlocked() const { return blockInputCounter > 0; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    static Routine SubscribeNextFrame(Event<>* event, Callback<> action);

    /// Once for each new finger.
    Event<> onPress;
    /// Once in a frame that has fewer fingers.
    Event<> onRelease;
    std::vector<int> touches;
    int blockInputCounter = 0;

    VANTEL_FIELDS(InputManager, Manager);
};

}  // namespace vantel
