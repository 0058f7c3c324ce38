#pragma once

#include <optional>
#include <string>

#include "net/transport/Frame.h"

namespace vantel {

/// The transport as the session sees it. All of it is called from the main thread.
class Client {
public:
    enum class State { Idle, Connecting, Connected, Error };

    virtual ~Client() = default;

    /// Begins to connect; allowed once.
    virtual void Start() = 0;
    virtual State GetState() const = 0;
    /// Sends a frame that the server answers exactly once. `requestNo` is not 0.
    virtual void SendRequest(int32_t code, int32_t requestNo, std::string payload) = 0;
    virtual void SendNotification(int32_t code, std::string payload) = 0;
    /// Takes the oldest received frame.
    virtual std::optional<Frame> PollNextFrame() = 0;
    /// Writes out what is queued, as far as the socket takes it, and ends in Error.
    virtual void Dispose() = 0;

    /// Lets the time-outs that the clock has passed take effect now. Only a clock that jumps needs it.
    virtual void FireDueTimers() = 0;
    /// Whether a connect, a write or a reply is outstanding. Waiting for the next retry does not count: only time ends
    /// it.
    virtual bool IsBusy() const = 0;
    /// The sequence number of the last frame that was queued for PollNextFrame.
    virtual int32_t LastSeqReceived() const = 0;
};

}  // namespace vantel
