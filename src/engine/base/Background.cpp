/*
 * Runs each piece of work on its own thread and reports its end on the main thread. `Start` adds a
 * job to a list, the thread marks it finished, and `ReportFinished`, called at the start of a
 * frame, takes out the marked jobs and calls their callbacks. Only the `finished` flag passes
 * between the threads.
 */
#include "engine/base/Background.h"

#include <atomic>
#include <list>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

class Jobs : public Owner {
public:
    Jobs() { Engine::On(FramePhase::Begin).Add(this, &Jobs::ReportFinished); }

    void Start(std::function<void(std::stop_token)> work, Callback<> done) {
        // The thread keeps a reference to its job, which holds because a list never moves its
        // elements, not even when they are spliced.
        Job& job = jobs.emplace_back();
        job.done = std::move(done);
        job.thread = std::jthread([&job, work = std::move(work)](const std::stop_token& stop) {
            Guarded("background work", [&] { work(stop); });
            job.finished = true;
        });
    }

    bool IsBusy() const { return !jobs.empty(); }

    void Wait() {
        for (Job& job : jobs) {
            // The job stays in the list for `ReportFinished`; a second `Wait` skips it, as a
            // joined thread is no longer joinable.
            if (job.thread.joinable()) job.thread.join();
        }
    }

private:
    struct Job {
        Callback<> done;
        std::atomic<bool> finished = false;
        // Declared last and so destroyed first: it requests a stop and joins while `finished`,
        // which the thread still writes, exists.
        std::jthread thread;
    };

    void ReportFinished() {
        // Set apart first: work that a report starts is never reported in the same frame, however quick it is.
        std::list<Job> finished;
        for (auto job = jobs.begin(); job != jobs.end();) {
            const auto current = job++;
            if (current->finished) finished.splice(finished.end(), jobs, current);
        }
        for (const Job& job : finished) Guarded("after background work", job.done);
    }

    std::list<Job> jobs;
};

}  // namespace

void Background::Run(std::function<void(std::stop_token)> work, Callback<> done) {
    Services::Get<Jobs>().Start(std::move(work), std::move(done));
}

bool Background::IsBusy() {
    const Jobs* jobs = Services::Find<Jobs>();
    return jobs != nullptr && jobs->IsBusy();
}

void Background::Wait() {
    if (Jobs* jobs = Services::Find<Jobs>()) jobs->Wait();
}

}  // namespace engine
