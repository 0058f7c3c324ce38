#include "engine/system/MainLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/system/Display.h"

namespace engine {
namespace {

constexpr double frameSeconds = 1.0 / Time::framesPerSecond;
/// How often a minimised window looks for news.
constexpr std::chrono::milliseconds pausedPollTime{50};

double PictureSeconds(int targetRate) {
    return targetRate > 0 ? std::max(1.0 / targetRate, frameSeconds) : frameSeconds;
}

}  // namespace

Duration FramePacer::WaitTime(Duration now, int targetRate) const {
    return std::max(FromSeconds(lastPictureDue + PictureSeconds(targetRate)) - now, Duration::zero());
}

int FramePacer::BeginPicture(Duration now, int targetRate) {
    const double seconds = ToSeconds(now);
    // Counting from when the picture was due keeps oversleeping from lowering the rate, but nothing is made up later.
    lastPictureDue = std::max(lastPictureDue + PictureSeconds(targetRate), seconds - frameSeconds / 4);

    // Rounding leaves half a frame of slack, so that jitter does not turn a steady 1, 1, 1 into 2, 0, 1.
    const int frames = Clamp(RoundToInt((seconds - simulatedUntil) / frameSeconds), 1, maxFramesPerPicture);
    simulatedUntil =
        Clamp(simulatedUntil + frames * frameSeconds, seconds - frameSeconds / 2, seconds + frameSeconds / 2);
    return frames;
}

void FramePacer::Restart(Duration now) {
    simulatedUntil = lastPictureDue = ToSeconds(now) - frameSeconds;
}

void RunMainLoop(Display& display) {
    const Clock& clock = *Engine::Config().clock;
    FramePacer pacer;
    pacer.Restart(clock.Elapsed());
    while (!Engine::IsQuitRequested()) {
        std::this_thread::sleep_for(pacer.WaitTime(clock.Elapsed(), Engine::TargetFrameRate()));
        display.PollEvents();
        if (Engine::IsPaused()) {
            // A desktop leaves a minimised program running, so its connection and its timers go on, unseen.
            std::this_thread::sleep_for(pausedPollTime);
        }
        const int frames = pacer.BeginPicture(clock.Elapsed(), Engine::TargetFrameRate());
        for (int frame = 1; frame <= frames; ++frame) Engine::Current().Step(frame == frames && !Engine::IsPaused());
        if (!Engine::IsPaused()) display.Present();
    }
}

}  // namespace engine
