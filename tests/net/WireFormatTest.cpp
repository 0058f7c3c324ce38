/*
 * Pins down the bytes of the protocol without a socket: the 12-byte frame header and its limits,
 * the text of the upgrade request, and how each kind of server reply is classified.
 */
#include <gtest/gtest.h>

#include "net/transport/FrameCodec.h"
#include "net/transport/Handshake.h"

namespace vantel {
namespace {

using namespace std::string_literals;

TEST(FrameCodec, WritesTheAgreedHeader) {
    // The first word holds the whole length above a 12-bit code: 10 + 12 = 22 is 0x16, shifted to
    // 0x16000. Sequence and request number follow, high byte first. The digits stand in a literal
    // of their own, or the escape \x02 would swallow them.
    EXPECT_EQ(FrameCodec::Encode({0, 1, 2, "0123456789"}), "\0\x01\x60\0\0\0\0\x01\0\0\0\x02"s + "0123456789");
    EXPECT_EQ(FrameCodec::Encode({172, -1, 0, ""}), "\0\0\xc0\xac\xff\xff\xff\xff\0\0\0\0"s);
}

TEST(FrameCodec, TheLargestFrameSurvivesAndOneByteMoreIsRefused) {
    // With the header this makes 1,048,575 bytes, the most that 20 bits can express, and 4095 is
    // likewise the largest 12-bit code.
    Frame frame{4095, 7, 9, std::string(1'048'563, 'x')};
    size_t read = 0;
    EXPECT_TRUE(FrameCodec::Decode(FrameCodec::Encode(frame), read) == frame);
    EXPECT_EQ(read, FrameCodec::maxLength);

    frame.payload += 'x';
    EXPECT_THROW(FrameCodec::Encode(frame), std::invalid_argument);
    EXPECT_THROW(FrameCodec::Encode({4096, 1, 1, ""}), std::invalid_argument);
}

TEST(FrameCodec, DecodesNothingUntilAFrameIsWhole) {
    const Frame first{3, 1, 2, std::string(28, 'a')};
    const std::string bytes = FrameCodec::Encode(first) + FrameCodec::Encode({4, 2, 0, "b"});
    // The first frame is 28 + 12 = 40 bytes long and the second 13, so every prefix from 0 to 53
    // bytes is tried. Starting read at 99 shows that it is set to 0 when no frame is complete.
    for (size_t held = 0; held <= bytes.size(); ++held) {
        size_t read = 99;
        const auto frame = FrameCodec::Decode(std::string_view(bytes).substr(0, held), read);
        EXPECT_EQ(frame, held < 40 ? std::nullopt : std::optional(first)) << held;
        EXPECT_EQ(read, held < 40 ? 0u : 40u);
    }
}

TEST(FrameCodec, ALengthBelowTheHeaderIsAProtocolError) {
    for (const uint32_t length : {0, 11}) {
        std::string bytes(12, '\0');
        // The shift puts the length above the code bits. Both values fall short of the 12 bytes
        // that the header alone takes.
        FrameCodec::PutBytes(bytes, 0, length << 12);
        size_t read = 0;
        EXPECT_THROW(FrameCodec::Decode(bytes, read), ProtocolError);
    }
}

TEST(HttpRequest, LowersHeadersButNotTheUrlAndKeepsTheirOrder) {
    handshake::HttpRequest request("get", "/Tamblin/8800");
    request.SetHeader("Host", "first");
    request.SetHeader("Upgrade", "TAMBLIN");
    // Setting a header again, in whatever case, replaces its value but keeps its first position,
    // so host stays ahead of upgrade.
    request.SetHeader("HOST", "Game.Example");
    EXPECT_EQ(request.FormatString(), "GET /Tamblin/8800 HTTP/1.1\r\nhost: game.example\r\nupgrade: tamblin\r\n\r\n");
}

TEST(Handshake, SortsWhatTheServerSent) {
    using enum handshake::Outcome::Kind;
    const std::string status = "HTTP/1.1 101 Switching Protocols\r\n";
    const std::string upgrade = "Connection: Upgrade\r\nUPGRADE:Tamblin \r\n";
    // The later of two session headers wins, and its value is split off at the first colon, which
    // gives "ab:c" in lower case.
    const std::string session = "tamblin-session: old\r\nTamblin-Session: AB:c\r\n";
    // The text has to end with the blank line, so frame bytes behind it leave the reply
    // Incomplete. Header names and values may vary in case, but the status line may not.
    const std::pair<std::string, handshake::Outcome::Kind> cases[] = {
        {status + upgrade + session + "\r\n", Accepted},
        {status + upgrade + session, Incomplete},
        {status + upgrade + session + "\r\nframe bytes", Incomplete},
        {status + upgrade + "\r\n", Ignored},
        {status + session + "\r\n", Ignored},
        {"HTTP/1.1 101 switching protocols\r\n" + upgrade + session + "\r\n", Ignored},
        {"HTTP/1.1 503 Service Unavailable\r\n\r\n", Ignored},
        {"HTTP/1.1 400 Bad Request\r\n\r\n", Rejected},
        {"HTTP/1.1 400 Bad Request\r\n\r\nreason: none\r\n\r\n", Malformed},
        {status + "no colon\r\n\r\n", Malformed},
        {"ICY 200 OK\r\n\r\n", Malformed},
        {"\r\n\r\n", Malformed},
    };
    for (const auto& [text, kind] : cases) {
        const auto outcome = handshake::Outcome::Classify(text);
        EXPECT_EQ(outcome.kind, kind) << text;
        EXPECT_EQ(outcome.session, kind == Accepted ? "ab:c" : "");
    }
}

}  // namespace
}  // namespace vantel
