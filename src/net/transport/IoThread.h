#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/Clock.h"

namespace boost::asio {
class io_context;
}

namespace vantel {

/// The one thread on which a transport's completions and timers run, so that its state needs no lock. The timers follow
/// the given clock.
class IoThread {
public:
    /// A one-shot timer. It is used on the I/O thread only, so an expiry can never outlive Disarm or a new Arm.
    class Timer {
    public:
        explicit Timer(IoThread& thread) : thread(thread) {}
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        ~Timer() { Disarm(); }

        void Arm(engine::Duration delay, std::function<void()> action);
        void Disarm();

    private:
        friend IoThread;

        IoThread& thread;
        engine::Duration deadline{};
        std::function<void()> onExpiry;
    };

    /// `afterStep` runs on the thread after every job, completion and timer, before a job counts as done.
    IoThread(const engine::Clock& clock, std::function<void()> afterStep);
    ~IoThread();

    const std::shared_ptr<boost::asio::io_context>& Context() const { return context; }

    void Post(std::function<void()> job);
    bool HasJobs() const { return jobsDone != jobsGiven; }

    /// Wakes the thread if a timer is due. It wakes by itself when the clock keeps pace with real time.
    void FireDueTimers();

    /// Runs the jobs given so far, goes on until `finished` holds or `limit` of real time has passed, and joins.
    void Stop(std::function<bool()> finished, engine::Duration limit);

private:
    void Run();
    void Step(engine::Duration longestWait);
    Timer* EarliestTimer() const;

    const engine::Clock& clock;
    const std::function<void()> afterStep;
    const std::shared_ptr<boost::asio::io_context> context;

    // Owned by the thread.
    std::vector<Timer*> armedTimers;
    uint64_t jobsRun = 0;
    std::function<bool()> mayStop;

    std::atomic<uint64_t> jobsGiven = 0;
    std::atomic<uint64_t> jobsDone = 0;
    std::atomic<engine::Duration> nextDeadline = engine::Duration::max();

    std::thread thread;
};

}  // namespace vantel
