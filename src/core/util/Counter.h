#pragma once

#include "core/Vantel.h"

namespace vantel {

/// A count-down latch.
class Counter : public Owner {
public:
    explicit Counter(int initialCount) : count(initialCount) {}

    int Count() const { return count; }
    bool HasFinished() const { return count <= 0; }

    /// At 0 or below, runs the subscribers and drops them.
    void Decrement() {
        if (--count > 0) return;
        const Ref self = this;
        onCompleted();
        if (self) onCompleted.Clear();
    }

    /// Finishes without running anybody.
    void Clear() {
        count = 0;
        onCompleted.Clear();
    }

    Event<> onCompleted;

private:
    int count;
};

}  // namespace vantel
