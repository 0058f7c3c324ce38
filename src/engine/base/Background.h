#pragma once

#include <functional>
#include <stop_token>

#include "engine/base/Callback.h"

namespace engine {

/// Work on another thread. It must not touch scenes, events, `Ref`s or callbacks: those belong to the main thread.
class Background {
public:
    /// Runs `work` on a thread of its own, then `done` on the main thread at the start of a later frame. The token
    /// asks long work to give up when the engine ends. A failure in `work` is logged.
    static void Run(std::function<void(std::stop_token)> work, Callback<> done = {});

    /// Whether some work is running or has not yet been reported.
    static bool IsBusy();
    /// Blocks until all work has ended, so that the next frame reports it.
    static void Wait();
};

}  // namespace engine
