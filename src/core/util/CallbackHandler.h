#pragma once

#include "core/Vantel.h"

namespace vantel {

/// A completion signal that also serves those who come late.
class CallbackHandler : public Owner {
public:
    /// Runs the action at once, without keeping it, when the signal has finished; else subscribes it.
    void AddCallback(Callback<> action);
    void AddCallback(const auto& owner, auto function) { AddCallback(Callback<>(owner, std::move(function))); }

    /// Runs the subscribers, who stay subscribed, and then counts as finished.
    void SignalFinished();
    void Reset() { isFinished = false; }
    bool IsFinished() const { return isFinished; }

private:
    Event<> onFinished;
    bool isFinished = false;
};

}  // namespace vantel
