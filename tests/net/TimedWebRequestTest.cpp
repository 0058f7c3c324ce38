/*
 * Checks how a web request times itself on the engine's clock, with the test answering as the
 * server, and how a multipart body gets its boundary.
 */
#include "net/web/TimedWebRequest.h"

#include "tests/net/Loopback.h"
#include "tests/support/EngineTest.h"

namespace corvane::networking {
namespace {

using namespace std::chrono_literals;
using TimedWebRequestTest = engine::EngineTest;

TEST_F(TimedWebRequestTest, MeasuresOnceFromSendingToTheEnd) {
    vantel::Listener listener;
    auto request = TimedWebRequestTexture::GetTexture(fmt::format("http://127.0.0.1:{}/a.png", listener.Port()));
    // This hour passes before sending and the one further down after completion. Neither may
    // count, which the upper bound of one minute proves.
    clock.Advance(1h);
    request.SendWebRequest();
    vantel::Peer peer = listener.Accept();
    EXPECT_THAT(peer.ReadRequest(), testing::StartsWith("GET /a.png "));
    clock.Advance(5s);
    peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nPNG");
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    EXPECT_EQ(request.Response().body, "PNG");

    clock.Advance(1h);
    request.Dispose();
    EXPECT_GE(request.Elapsed(), 5s);
    EXPECT_LT(request.Elapsed(), 1min);
}

TEST_F(TimedWebRequestTest, AMultipartBoundaryOccursInNoSection) {
    // The content already holds the text "form-boundary-0", so the number moves on to 1; otherwise
    // the content could be taken for a delimiter.
    const std::vector<MultipartSection> sections = {{"log", "form-boundary-0", "a.txt", "text/plain"}};
    EXPECT_EQ(TimedWebRequest::Post("http://example/", sections).request.body,
              "--form-boundary-1\r\nContent-Disposition: form-data; name=\"log\"; filename=\"a.txt\"\r\n"
              "Content-Type: text/plain\r\n\r\nform-boundary-0\r\n--form-boundary-1--\r\n");
}

}  // namespace
}  // namespace corvane::networking
