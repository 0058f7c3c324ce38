#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/transport/Frame.h"

namespace vantel {

/// The peer sent bytes that can be no frame; the stream cannot be read any further.
class ProtocolError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Turns frames into bytes and back. The header is three big-endian words: the total length (20 bits) with the code
/// (12 bits), the sequence number and the request number.
class FrameCodec {
public:
    static constexpr size_t fixedLength = 12;     // bytes of header
    static constexpr size_t maxLength = 0xFFFFF;  // bytes of a whole frame
    static constexpr int32_t maxCode = 0xFFF;

    /// Throws std::invalid_argument if the payload or the code does not fit the header.
    static std::string Encode(const Frame& frame);

    /// Whether `bytes` hold as much as the header at their start announces.
    static bool CanDecode(std::string_view bytes);

    /// The frame at the start of `bytes`, with its size in `read`; nothing and 0 while it is incomplete. Throws
    /// ProtocolError if the header announces less than its own size.
    static std::optional<Frame> Decode(std::string_view bytes, size_t& read);

    static void PutBytes(std::string& buffer, size_t offset, uint32_t value);
    static uint32_t GetBytes(std::string_view buffer, size_t offset);
};

}  // namespace vantel
