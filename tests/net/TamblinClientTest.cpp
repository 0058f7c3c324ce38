/*
 * Runs the client against a scripted server and follows it through upgrade, frame exchange,
 * reconnects, timeouts and its final error state. The sockets are real but the client's clock is
 * manual: Pass moves the clock and fires due timers, and Settle waits for the client to go idle
 * before its state is judged. A test therefore has to see the client reach a point before it moves
 * time on. Frames are written as code, sequence number, request number and payload.
 */
#include <future>

#include "net/transport/FrameCodec.h"
#include "tests/net/TransportFixture.h"

namespace vantel {
namespace {

using testing::EndsWith;

class TamblinClientTest : public TransportFixture {
protected:
    /// Starts with request 2 waiting, and accepts the connection as far as that request.
    Peer StartWithRequest() {
        // Start builds a new client each time, so the login carries sequence number 1 however
        // often a test calls this.
        Start();
        client->SendRequest(0, 2, "login");
        Peer peer = listener.Accept();
        peer.Upgrade();
        EXPECT_EQ(peer.ReadFrame(), (Frame{0, 1, 2, "login"}));
        return peer;
    }

    /// Checks that the client has noticed a failure and comes back after exactly `delay`.
    Peer AcceptRetry(engine::Duration delay) {
        // The state alone is not enough: the client must also be idle, or the clock could move
        // before the retry timer is set.
        EXPECT_TRUE(Eventually([&] { return client->GetState() == State::Connecting && !client->IsBusy(); }));
        // For a delay of 1s this stops at 999ms, where no caller may be waiting; the last
        // millisecond must then bring one.
        Pass(delay - 1ms);
        Settle();
        EXPECT_FALSE(listener.HasCaller());
        Pass(1ms);
        return listener.Accept();
    }
};

TEST_F(TamblinClientTest, UpgradesThenCarriesRequestsRepliesAndPushes) {
    settings.host = "Game.Example";
    settings.path = "/Tamblin/8800";
    settings.resolver = [](const std::string&) { return std::vector<std::string>{"127.0.0.1"}; };
    Start();
    EXPECT_THROW(client->Start(), std::invalid_argument);
    client->SendRequest(0, 2, "login");
    // The payload alone fills the maximum length, so the header takes it over. The refused request
    // uses up no sequence number: the notification after it is still number 2.
    EXPECT_THROW(client->SendRequest(0, 3, std::string(FrameCodec::maxLength, 'x')), std::invalid_argument);
    client->SendNotification(90, "");

    Peer peer = listener.Accept();
    EXPECT_EQ(peer.Upgrade(),
              "GET /Tamblin/8800 HTTP/1.1\r\nhost: game.example\r\nconnection: upgrade\r\nupgrade: tamblin\r\n\r\n");
    EXPECT_EQ(peer.ReadFrame(), (Frame{0, 1, 2, "login"}));
    EXPECT_EQ(peer.ReadFrame(), (Frame{90, 2, 0, ""}));

    const Frame largestPush{23, 1, 0, std::string(FrameCodec::maxLength - FrameCodec::fixedLength, 'x')};
    peer.Write(largestPush);
    // Compared inside EXPECT_TRUE so that a failure doesn't print a megabyte of payload.
    EXPECT_TRUE(NextFrame() == largestPush);
    EXPECT_TRUE(client->IsBusy());

    peer.Write({2, 2, 2, "welcome"});
    EXPECT_EQ(Settle(), State::Connected);
    EXPECT_EQ(client->PollNextFrame(), (Frame{2, 2, 2, "welcome"}));

    // With no request outstanding, even an hour of silence must not count as a timeout.
    Pass(1h);
    EXPECT_EQ(Settle(), State::Connected);
}

TEST_F(TamblinClientTest, ResumesTheSessionAndResendsItsLatestFramesAnsweredOrNot) {
    // Two frames are kept for resending. By the second connection three have been sent, so the
    // login has dropped out and numbers 2 and 3 are repeated, although 2 was answered.
    settings.outputBufferSize = 2;
    Peer first = StartWithRequest();
    client->SendRequest(90, 3, "answered");
    first.ReadFrame();
    // The server's numbers start at 6 here, so that the 7 in the resume header can only come from
    // the last frame received.
    first.Write({2, 6, 2, ""});
    first.Write({91, 7, 3, ""});
    Settle();
    first.Close();

    Peer second = AcceptRetry(1s);
    client->SendRequest(90, 4, "waiting");
    EXPECT_THAT(second.Upgrade("S1"), EndsWith("tamblin-session: s1\r\ntamblin-last-seq-received: 7\r\n\r\n"));
    EXPECT_EQ(second.ReadFrame(), (Frame{90, 2, 3, "answered"}));
    EXPECT_EQ(second.ReadFrame(), (Frame{90, 3, 4, "waiting"}));

    second.Close();
    // A different session id in the reply ends in Error at once, whereas "S1" above still counted
    // as "s1".
    AcceptRetry(1s).Upgrade("another");
    EXPECT_EQ(Settle(), State::Error);
}

TEST_F(TamblinClientTest, WaitsLongerAfterEachFailureAndGivesUpAtTheEleventh) {
    // The temporary Peer closes at the end of this statement, which is the first failure. Each
    // turn of the loop then waits out the delay for the failures so far, 1s to 10s, and causes the
    // next one, so the tenth turn ends with the eleventh.
    StartWithRequest().Write({23, 1, 0, "kept"});
    for (int failures = 1; failures <= 10; ++failures) {
        Peer peer = AcceptRetry(failures * 1s);
        peer.ReadRequest();
        if (failures == 2) {
            peer.Write("nonsense\r\n\r\n");
            Settle();
        } else if (failures == 3) {
            // Unlike the nonsense above, a 503 doesn't fail the attempt by itself; the client goes
            // on waiting until the HTTP timeout.
            peer.Write("HTTP/1.1 503 Service Unavailable\r\n\r\n");
            Pass(TamblinClient::httpTimeout);
            Settle();
        }
    }
    EXPECT_EQ(Settle(), State::Error);

    client->SendRequest(90, 3, "");
    Pass(1h);
    EXPECT_EQ(Settle(), State::Error);
    EXPECT_FALSE(listener.HasCaller());
    // A push received before the first failure can still be polled after the client has given up.
    EXPECT_EQ(NextFrame().payload, "kept");
}

TEST_F(TamblinClientTest, ARejectedHandshakeIsFinal) {
    Start();
    Peer peer = listener.Accept();
    peer.ReadRequest();
    peer.Write("HTTP/1.1 400 Bad Request\r\n\r\n");
    EXPECT_EQ(Settle(), State::Error);
}

TEST_F(TamblinClientTest, ReadsNothingPastASurplusReplyOrABrokenHeader) {
    const std::string reply = FrameCodec::Encode({2, 1, 2, ""});
    // The number is how many replies still get through. The surplus reply is itself delivered
    // before the error, so 2; twelve zero bytes announce a length below the header's and yield no
    // frame, so 1.
    const std::pair<std::string, int> faults[] = {{reply, 2}, {std::string(12, '\0'), 1}};
    for (const auto& [fault, delivered] : faults) {
        Peer peer = StartWithRequest();
        peer.Write(reply + fault + FrameCodec::Encode({23, 3, 0, "unread"}));
        ASSERT_TRUE(Eventually([&] { return client->GetState() == State::Error; }));
        for (int i = 0; i < delivered; ++i) EXPECT_EQ(NextFrame().code, 2);
        EXPECT_FALSE(client->PollNextFrame());
    }
}

TEST_F(TamblinClientTest, TheRequestTimeoutRestartsWithEachFrameSentButNotWithAPush) {
    Peer peer = StartWithRequest();
    int32_t sequenceNo = 0;
    // A push that comes through shows that the connection stands, and that all before it has been handled.
    const auto expectAlive = [&] {
        peer.Write({23, ++sequenceNo, 0, ""});
        EXPECT_EQ(NextFrame().sequenceNo, sequenceNo);
    };
    expectAlive();
    Pass(29s);
    client->SendRequest(90, 3, "");
    // The request must have reached the wire before the clock moves, or the restarted timeout
    // would count from a later time.
    peer.ReadFrame();
    expectAlive();
    // 58s after the login but 29s after request 3, the connection still stands. One more second
    // completes 30s since that last sent frame, and the pushes in between have not put it off.
    Pass(29s);
    expectAlive();
    Pass(1s);
    EXPECT_EQ(Settle(), State::Connecting);
}

TEST_F(TamblinClientTest, ARequestThatIsNeverAnsweredEndsInErrorThoughEveryReconnectSucceeds) {
    std::optional<Peer> peer = StartWithRequest();
    for (int timeouts = 1; timeouts <= 11; ++timeouts) {
        // Receiving this push proves that the client is connected again before its request timeout
        // is made to pass.
        peer->Write({23, timeouts, 0, ""});
        NextFrame();
        Pass(TamblinClient::requestTimeout);
        ASSERT_EQ(Settle(), timeouts < 11 ? State::Connecting : State::Error) << timeouts;
        if (timeouts == 11) break;
        // The delay is back at 1s after each successful reconnect, yet the timeouts add up until
        // the eleventh is final.
        peer.emplace(AcceptRetry(1s)).Upgrade();
        peer->ReadFrame();
    }
}

TEST_F(TamblinClientTest, DisposingWritesOutWhatWasJustSent) {
    Peer peer = StartWithRequest();
    // Twenty requests are twice the output buffer of 10, and all must still arrive, in order,
    // before the stream ends.
    for (int32_t requestNo = 3; requestNo < 23; ++requestNo) client->SendRequest(121, requestNo, "last words");
    client->Dispose();
    EXPECT_EQ(client->GetState(), State::Error);
    for (int32_t requestNo = 3; requestNo < 23; ++requestNo) EXPECT_EQ(peer.ReadFrame().value().requestNo, requestNo);
    EXPECT_FALSE(peer.ReadFrame());
}

TEST_F(TamblinClientTest, TriesEachAddressOfTheHostInTurn) {
    settings.host = "game.example";
    settings.resolver = [](const std::string&) { return std::vector<std::string>{"127.0.0.2", "127.0.0.1"}; };
    StartWithRequest();

    settings.host = "localhost";
    settings.resolver = nullptr;
    StartWithRequest();

    settings.host = "";
    EXPECT_THROW(Start(), std::invalid_argument);
}

TEST_F(TamblinClientTest, AHangingLookUpTimesOutAndHoldsNothingUp) {
    std::promise<void> release;
    const auto asked = std::make_shared<std::atomic<int>>();
    settings.host = "game.example";
    // Captured by value, as a look-up still blocked here outlives the client that asked for it.
    settings.resolver = [asked, released = release.get_future().share()](const std::string&) {
        ++*asked;
        released.wait();
        return std::vector<std::string>{"127.0.0.1"};
    };
    Start();
    ASSERT_TRUE(Eventually([&] { return *asked == 1; }));
    // The look-up times out after 10s, and the retry delay of 1s leads to the second question.
    Pass(10s);
    EXPECT_EQ(Settle(), State::Connecting);
    Pass(1s);
    ASSERT_TRUE(Eventually([&] { return *asked == 2; }));

    // Destroying the client must not wait for the blocked look-ups, and their late answers must
    // not open a connection.
    client.reset();
    release.set_value();
    EXPECT_FALSE(listener.HasCaller(50));
}

}  // namespace
}  // namespace vantel
