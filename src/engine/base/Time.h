#pragma once

#include <cstdint>

#include "engine/base/Clock.h"

namespace engine {

/// The game's clocks, in seconds. Scaled time follows the time scale; unscaled time counts frames; real time and UTC
/// come from the injected clock.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float frameSeconds = 1.0f / framesPerSecond;
    static constexpr float defaultFixedSeconds = 0.02f;

    /// The scaled length of this frame, or of the fixed step inside one.
    static float Delta() { return state.delta; }
    static float UnscaledDelta() { return frameSeconds; }

    static double Now() { return state.now; }
    static double Unscaled() { return static_cast<double>(state.frame) / framesPerSecond; }
    static double SinceSceneLoad() { return state.now - state.sceneLoadedAt; }
    static double Real();
    static UtcTime Utc();
    static uint64_t Frame() { return state.frame; }

    /// A new scale applies from the next frame.
    static float Scale() { return state.scale; }
    static void SetScale(float scale);

    /// The scaled time between two fixed steps.
    static float FixedDelta() { return state.fixedDelta; }
    static void SetFixedDelta(float seconds);

private:
    friend class Engine;
    friend class World;

    struct State {
        double now = 0;
        double fixedNow = 0;
        double sceneLoadedAt = 0;
        uint64_t frame = 0;
        float delta = frameSeconds;
        float scale = 1;
        float fixedDelta = defaultFixedSeconds;
    };

    static State state;
};

}  // namespace engine
