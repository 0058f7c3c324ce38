#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RoutineRun;

/// Work that waits across frames: a member function with arguments by value that uses `co_await`. It does nothing
/// until it is given to `Component::StartRoutine`, or awaited by another routine, of which it then is a part.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame coroutine) : frame(coroutine) {}

    Frame frame;
};

/// The points of a frame at which routines go on.
enum class RoutinePhase : uint8_t { FixedStep, Frame, EndOfFrame };

/// Base of the things that a routine can wait for.
struct Wait {
    bool await_ready() const { return false; }
    void await_resume() const {}
};

struct NextFrame : Wait {
    void await_suspend(Routine::Frame waiting) const;
};

struct NextFixedStep : Wait {
    void await_suspend(Routine::Frame waiting) const;
};

struct EndOfFrame : Wait {
    void await_suspend(Routine::Frame waiting) const;
};

/// Waits scaled time, and at least until the next frame.
struct Seconds : Wait {
    explicit Seconds(double length) : seconds(length) {}
    void await_suspend(Routine::Frame waiting) const;

    double seconds;
};

/// Waits real time, and at least until the next frame.
struct RealSeconds : Wait {
    explicit RealSeconds(double length) : seconds(length) {}
    void await_suspend(Routine::Frame waiting) const;

    double seconds;
};

/// Waits until a condition holds, asking once a frame; does not wait if it holds already.
struct Until : Wait {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame waiting);

    std::function<bool()> condition;
};

/// A started routine. Dropping the handle does not stop it; awaiting the handle waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless when the routine has ended. One that stops itself runs on to its next wait.
    void Stop() const;

    Until operator co_await() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    std::weak_ptr<RoutineRun> run;
};

/// Keeps the started routines and resumes those whose wait is over, in the order they were started.
class RoutineScheduler {
public:
    /// Runs the routine to its first wait. Its handle is in `handles` by then, so that it can be stopped from within.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& handles);
    void Resume(RoutinePhase phase);

private:
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine
