/*
 * Runs coroutines in step with the frame loop. The scheduler's Resume offers each run a phase; a
 * run that is due resumes its innermost routine, which goes on until an awaiter such as Seconds
 * calls Park with the next wakeup. Awaited routines share the run of their caller and give control
 * back to it when they finish. Handles hold a run weakly, so they may outlive it.
 */
#include "engine/base/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

/// One started routine with the routines that it awaits, and what the innermost of them waits for.
class RoutineRun {
public:
    // All parts must be met before the run goes on. The defaults are met at once in the Frame
    // phase, which lets Start run a new routine straight away.
    struct Wakeup {
        RoutinePhase phase = RoutinePhase::Frame;
        uint64_t frame = 0;
        double scaledTime = 0;
        double realTime = 0;
        std::function<bool()> condition;
    };

    explicit RoutineRun(Routine routine) : outermost(std::move(routine)), innermost(outermost.frame) {
        ended = !outermost.frame;
        // The promise keeps a plain pointer, so a run must not move in memory.
        if (!ended) outermost.frame.promise().run = this;
    }

    static void Park(Routine::Frame waiting, Wakeup wakeup) {
        RoutineRun& run = *waiting.promise().run;
        run.innermost = waiting;
        run.wakeup = std::move(wakeup);
    }

    bool HasEnded() const { return ended; }

    void ResumeIfDue(RoutinePhase phase) {
        if (ended || wakeup.phase != phase || Time::Frame() < wakeup.frame) return;
        if (Time::Now() + timeTolerance < wakeup.scaledTime) return;
        if (wakeup.realTime > 0 && Time::Real() + timeTolerance < wakeup.realTime) return;

        executing = true;
        const bool survived = Guarded("routine", [this] {
            // The condition may itself stop this run, hence the second look at `ended`.
            if (wakeup.condition && (!wakeup.condition() || ended)) return;
            innermost.resume();
            // Rethrows a failure of the outermost routine, so that Guarded logs it.
            if (outermost.frame.done()) outermost.await_resume();
        });
        executing = false;
        if (!survived || ended || outermost.frame.done()) Stop();
    }

    void Stop() {
        ended = true;
        // A coroutine frame must not be destroyed while it executes; ResumeIfDue calls Stop again
        // once control is back.
        if (executing) return;
        wakeup.condition = nullptr;
        outermost = Routine();
    }

private:
    /// Sixty frames of 1/60 s must count as a whole second, whichever way they round.
    static constexpr double timeTolerance = 1e-5;

    Routine outermost;
    std::coroutine_handle<> innermost;
    Wakeup wakeup;
    bool executing = false;
    bool ended = false;
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame dies at the end of the scope, when the member already holds its new value.
    // Moving a routine onto itself leaves it intact.
    const Routine previous(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    // Passing the run down lets waits inside the awaited routine park the same run.
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void NextFrame::await_suspend(Routine::Frame waiting) const {
    // The next frame number keeps a routine begun before this frame's pass from going on within
    // the same frame.
    RoutineRun::Park(waiting, {.frame = Time::Frame() + 1});
}

void NextFixedStep::await_suspend(Routine::Frame waiting) const {
    RoutineRun::Park(waiting, {.phase = RoutinePhase::FixedStep});
}

void EndOfFrame::await_suspend(Routine::Frame waiting) const {
    RoutineRun::Park(waiting, {.phase = RoutinePhase::EndOfFrame});
}

void Seconds::await_suspend(Routine::Frame waiting) const {
    RoutineRun::Park(waiting, {.frame = Time::Frame() + 1, .scaledTime = Time::Now() + seconds});
}

void RealSeconds::await_suspend(Routine::Frame waiting) const {
    RoutineRun::Park(waiting, {.frame = Time::Frame() + 1, .realTime = Time::Real() + seconds});
}

void Until::await_suspend(Routine::Frame waiting) {
    RoutineRun::Park(waiting, {.condition = std::move(condition)});
}

bool RoutineHandle::IsRunning() const {
    const auto started = run.lock();
    return started && !started->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto started = run.lock()) started->Stop();
}

Until RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::vector<RoutineHandle>& handles) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    RoutineHandle handle(run);
    std::erase_if(handles, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    // Listed before its first stretch runs, so code in the routine already finds its own handle
    // there.
    handles.push_back(handle);
    runs.push_back(run);
    run->ResumeIfDue(RoutinePhase::Frame);
    return handle;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // By index, since a routine may start others; those wait for a later pass.
    for (size_t index = 0, count = runs.size(); index < count; ++index) runs[index]->ResumeIfDue(phase);
    // Ended runs are dropped only after the loop, which keeps the indices valid.
    std::erase_if(runs, [](const auto& run) { return run->HasEnded(); });
}

}  // namespace engine
