#pragma once

#include "engine/animation/Animator.h"

namespace engine {

/// Plays a cut scene on demand: a controller that is one clip, whose events are its signals.
class TimelineDirector : public Animator {
public:
    /// Starts from the beginning and applies the first pose at once.
    void Play();
    /// Leaves everything as it stands.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing && CurrentState().normalizedTime < 1; }

private:
    void OnDisable() override;
    bool IsRunning() const override { return playing; }

    bool playing = false;

    VANTEL_FIELDS(TimelineDirector, Animator);
};

}  // namespace engine
