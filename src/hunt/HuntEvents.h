#pragma once

#include "core/Vantel.h"

namespace vantel {

/// What the running minigame tells everybody. The minigames' base class derives from this.
struct MinigameEvents {
    static inline Event<> onMinigameActivation;
    /// The fill from 0 to 1, and whether the pointer is in the combo zone.
    static inline Event<float, bool> onProgressUpdate;
    static inline Event<float> onPointerUpdate;
    /// Whether it was won.
    static inline Event<bool> onMinigameFinished;
};

/// What the running flow tells everybody. The flows' base class derives from this.
struct GameplayEvents {
    static inline Event<> onGameplayBegin;
    static inline Event<> onGameplayEnd;
};

}  // namespace vantel
