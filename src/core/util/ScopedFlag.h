#pragma once

#include <utility>

namespace vantel {

/// Raises a flag for the length of a block, and puts back what it was however the block is left.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& raised) : flag(raised), before(std::exchange(raised, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag = before; }

private:
    bool& flag;
    bool before;
};

}  // namespace vantel
