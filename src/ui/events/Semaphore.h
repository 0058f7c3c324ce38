#pragma once

#include "core/Vantel.h"

namespace vantel {

/// Counts pending tasks and calls back each time the last one has finished.
class Semaphore {
public:
    explicit Semaphore(int pending = 0) : count(pending) {}

    int Count() const { return count; }
    bool IsReleased() const { return count == 0; }

    void Increament(int more) { count += more; }
    void Decreament() {
        if (count > 0 && --count == 0) Release();
    }

    void OnRelease(Callback<> callback) { OnRelease(false, std::move(callback)); }
    void OnRelease(bool runImmediatelyIfReleased, Callback<> callback) {
        onRelease = std::move(callback);
        if (runImmediatelyIfReleased && IsReleased()) Release();
    }

private:
    void Release() const {
        // A copy, because the callback may replace this semaphore.
        const Callback<> callback = onRelease;
        callback();
    }

    int count;
    Callback<> onRelease;
};

}  // namespace vantel
