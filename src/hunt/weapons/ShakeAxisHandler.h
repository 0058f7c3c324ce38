#pragma once

namespace vantel {

/// A smooth back and forth for one axis: half sine waves of alternating sign, each of its own height and pace.
class ShakeAxisHandler {
public:
    void Reset();
    void ChangeValues();
    /// Advances by this frame's time, at that speed. From -1 to 1.
    float GetValue(float timeScale);
    /// The way covered at that share of the present half wave.
    float GetProgress(float t) const { return startSpeed * t + (endSpeed - startSpeed) * t * t / 2; }

protected:
    explicit ShakeAxisHandler(bool ignoresTimeScale) : unscaled(ignoresTimeScale) {}

private:
    bool unscaled;
    float startSpeed = 1;
    float endSpeed = 1;
    /// Of the present half wave, in seconds.
    float duration = 0;
    float currentTime = 0;
    float dirModifier = 1;
    float varianceFactor = 0;
};

/// Slows down with the time scale.
struct WeaponShakeAxisHandler : ShakeAxisHandler {
    WeaponShakeAxisHandler() : ShakeAxisHandler(false) {}
};

/// Keeps its pace in slow motion.
struct ScopeShakeAxisHandler : ShakeAxisHandler {
    ScopeShakeAxisHandler() : ShakeAxisHandler(true) {}
};

}  // namespace vantel
