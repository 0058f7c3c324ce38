/*
 * Runs an io_context on one thread in steps: each handles at most one completion, then the timers
 * that are due. After a step the thread publishes the next deadline and the count of finished
 * jobs, from which other threads answer HasJobs and FireDueTimers without a lock. Stop posts the
 * condition that takes Run into its last phase and then joins.
 */
#include "net/transport/IoThread.h"

#include <algorithm>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "engine/base/Log.h"

namespace vantel {

using namespace std::chrono_literals;
using engine::Duration;

void IoThread::Timer::Arm(Duration delay, std::function<void()> action) {
    // A set onExpiry marks the timer as armed, so arming it again moves the deadline without a
    // second entry in the list.
    if (!onExpiry) thread.armedTimers.push_back(this);
    deadline = thread.clock.Elapsed() + delay;
    onExpiry = std::move(action);
}

void IoThread::Timer::Disarm() {
    if (onExpiry) std::erase(thread.armedTimers, this);
    onExpiry = nullptr;
}

// The thread is the last member, so Run starts when the others are built.
IoThread::IoThread(const engine::Clock& clock, std::function<void()> afterStep)
    : clock(clock),
      afterStep(std::move(afterStep)),
      context(std::make_shared<boost::asio::io_context>(1)),
      thread([this] { Run(); }) {}

IoThread::~IoThread() {
    Stop([] { return true; }, {});
}

void IoThread::Post(std::function<void()> job) {
    // Counted before it is posted, so HasJobs cannot miss a job that is under way.
    ++jobsGiven;
    boost::asio::post(*context, [this, job = std::move(job)] {
        ++jobsRun;
        job();
    });
}

void IoThread::FireDueTimers() {
    // An empty job will do, as Step looks at the timers after any completion.
    if (thread.joinable() && nextDeadline.load() <= clock.Elapsed()) Post([] {});
}

void IoThread::Stop(std::function<bool()> finished, Duration limit) {
    if (!thread.joinable()) return;
    const auto end = std::chrono::steady_clock::now() + limit;
    // Set by a job, so that the jobs posted earlier run first.
    Post([this, finished, end] { mayStop = [=] { return finished() || std::chrono::steady_clock::now() >= end; }; });
    thread.join();
}

void IoThread::Run() {
    const auto keepRunning = boost::asio::make_work_guard(*context);
    while (!mayStop) Step(1h);
    while (!mayStop()) Step(5ms);
}

void IoThread::Step(Duration longestWait) {
    engine::Guarded("Transport", [&] {
        // Without a timer the wait is cut to longestWait; an overdue one still leaves 1 ms for a
        // completion.
        context->run_one_for(std::clamp<Duration>(nextDeadline.load() - clock.Elapsed(), 1ms, longestWait));
        for (Timer* timer; (timer = EarliestTimer()) && timer->deadline <= clock.Elapsed();) {
            // Copied and disarmed first, so that the action can arm the same timer again.
            const auto action = timer->onExpiry;
            timer->Disarm();
            action();
        }
    });

    // In this order, so that whoever finds no job and no due timer also finds what they led to.
    afterStep();
    const Timer* next = EarliestTimer();
    nextDeadline = next ? next->deadline : Duration::max();
    jobsDone = jobsRun;
}

IoThread::Timer* IoThread::EarliestTimer() const {
    return armedTimers.empty() ? nullptr : *std::ranges::min_element(armedTimers, {}, &Timer::deadline);
}

}  // namespace vantel
