#pragma once

#include "engine/base/Clock.h"

namespace engine {

class Display;

/// Decides how many logic frames each picture takes and how long to sleep before it.
class FramePacer {
public:
    /// A machine that is slower still plays in slow motion instead of falling ever further behind.
    static constexpr int maxFramesPerPicture = 4;

    /// How long to sleep until the next picture is due; `targetRate` is in pictures a second, 0 or less for no cap.
    Duration WaitTime(Duration now, int targetRate) const;
    /// Starts a picture, and gives the number of logic frames to run for it: 1 to `maxFramesPerPicture`.
    int BeginPicture(Duration now, int targetRate);
    /// Forgets the time that has passed, at the start.
    void Restart(Duration now);

private:
    /// In seconds: up to when the logic has run, and when the last picture was due.
    double simulatedUntil = 0;
    double lastPictureDue = 0;
};

/// Plays the running engine in a window until someone asks it to quit.
void RunMainLoop(Display& display);

}  // namespace engine
