/*
 * Converts frames to and from bytes. A frame starts with three big-endian 32-bit words, for length
 * and code, sequence number and request number, and the payload follows. Decode reports in read
 * how many bytes it used, or 0 while the frame is incomplete, so a caller can skip them and go on.
 */
#include "net/transport/FrameCodec.h"

#include <boost/endian/conversion.hpp>

namespace vantel {
namespace {

// The first word holds the total length above 12 bits of code: length 20 and code 5 give 20 * 4096
// + 5 = 81925.
constexpr int codeBits = 12;
constexpr size_t sequenceOffset = 4;
constexpr size_t requestOffset = 8;

size_t TotalLength(std::string_view bytes) {
    return FrameCodec::GetBytes(bytes, 0) >> codeBits;
}

void CheckWordFits(size_t size, size_t offset) {
    // The first test keeps the unsigned subtraction from wrapping: 3 - 4 would come out huge and
    // pass.
    if (offset > size || size - offset < sizeof(uint32_t)) throw std::out_of_range("word past the end of the buffer");
}

}  // namespace

std::string FrameCodec::Encode(const Frame& frame) {
    const size_t length = fixedLength + frame.payload.size();
    if (length > maxLength) throw std::invalid_argument("frame payload too long");
    // A code wider than its bits, or a negative one, would spill into the length.
    if (frame.code < 0 || frame.code > maxCode) throw std::invalid_argument("frame code out of range");

    std::string bytes;
    bytes.reserve(length);
    bytes.resize(fixedLength);
    PutBytes(bytes, 0, static_cast<uint32_t>(length) << codeBits | frame.code);
    PutBytes(bytes, sequenceOffset, frame.sequenceNo);
    PutBytes(bytes, requestOffset, frame.requestNo);
    bytes += frame.payload;
    return bytes;
}

bool FrameCodec::CanDecode(std::string_view bytes) {
    // The size test comes first so that the length word can be read. A length below the header's
    // passes here, which lets Decode throw rather than wait for more bytes.
    return bytes.size() >= fixedLength && TotalLength(bytes) <= bytes.size();
}

std::optional<Frame> FrameCodec::Decode(std::string_view bytes, size_t& read) {
    read = 0;
    if (!CanDecode(bytes)) return std::nullopt;
    const size_t length = TotalLength(bytes);
    if (length < fixedLength) throw ProtocolError("frame shorter than its header");

    read = length;
    return Frame{.code = static_cast<int32_t>(GetBytes(bytes, 0) & maxCode),
                 .sequenceNo = static_cast<int32_t>(GetBytes(bytes, sequenceOffset)),
                 .requestNo = static_cast<int32_t>(GetBytes(bytes, requestOffset)),
                 .payload = std::string(bytes.substr(fixedLength, length - fixedLength))};
}

void FrameCodec::PutBytes(std::string& buffer, size_t offset, uint32_t value) {
    CheckWordFits(buffer.size(), offset);
    boost::endian::store_big_u32(reinterpret_cast<unsigned char*>(buffer.data() + offset), value);
}

uint32_t FrameCodec::GetBytes(std::string_view buffer, size_t offset) {
    CheckWordFits(buffer.size(), offset);
    return boost::endian::load_big_u32(reinterpret_cast<const unsigned char*>(buffer.data() + offset));
}

}  // namespace vantel
