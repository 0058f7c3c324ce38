#pragma once

#include <cstdint>
#include <string>

namespace vantel {

/// One unit on the wire after the handshake.
struct Frame {
    /// The wire code of the message in the payload.
    int32_t code = 0;
    /// The sender's running number, from 1.
    int32_t sequenceNo = 0;
    /// The request that this frame is or answers; 0 for a push.
    int32_t requestNo = 0;
    std::string payload;

    bool operator==(const Frame&) const = default;
};

}  // namespace vantel
