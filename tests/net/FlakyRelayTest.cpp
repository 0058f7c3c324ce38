/*
 * Sends numbered requests through a relay that cuts the stream a thousand times, and checks that
 * each is answered once and in order. The relay accepts the client on the fixture's listener and
 * opens a connection of its own to the echo server for each one. The server keeps its replies from
 * one connection to the next and goes on after the last number the client names when it connects.
 * Relay and server run in their own threads, while the test drives the client.
 */
#include <poll.h>

#include <random>
#include <thread>

#include "net/transport/Handshake.h"
#include "tests/net/TransportFixture.h"

namespace vantel {
namespace {

/// Answers each request with its own payload, once, and resumes its session as the game server does.
class EchoServer {
public:
    uint16_t Port() const { return listener.Port(); }

private:
    void Serve(Peer peer) {
        const std::string request = peer.Upgrade();
        const size_t header = request.find(handshake::lastSeqHeader);
        // The number follows the header's name and a colon, and stoul skips the space. A client
        // that names 7 gets the eighth reply next; without the header it starts with the first.
        size_t delivered =
            header == std::string::npos ? 0 : std::stoul(request.substr(header + handshake::lastSeqHeader.size() + 1));
        while (const auto frame = peer.ReadFrame()) {
            // A request sent again after a cut has a number that is already stored, so it gets no
            // second reply. With five replies, number 6 is new and number 5 a repeat.
            if (frame->sequenceNo > std::ssize(replies)) replies.push_back(*frame);
            while (delivered < replies.size()) peer.Write(replies[delivered++]);
        }
    }

    Listener listener;
    std::vector<Frame> replies;
    // Declared last, so the thread starts when the listener and the replies exist, and is joined
    // before they go. The wait for a caller is limited so that a stop is noticed.
    std::jthread thread{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (listener.HasCaller(10)) Serve(listener.Accept());
        }
    }};
};

/// Passes bytes on in small pieces, and after a random number of them cuts the stream or lets it hang.
class FlakyRelay {
public:
    FlakyRelay(Listener& listener, uint16_t serverPort)
        : thread([this, &listener, serverPort](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  if (listener.HasCaller(10)) Relay(listener.Accept(), Peer::ConnectTo(serverPort));
              }
          }) {}

    std::atomic<int> cuts = 0;
    std::atomic<bool> hanging = false;

private:
    void Relay(Peer client, Peer server) {
        // Between 1 and 3000 bytes pass, counted over both directions. No piece is larger than
        // what is left, so the count ends at exactly zero.
        for (size_t budget = 1 + random() % 3000; budget > 0;) {
            pollfd ends[] = {{.fd = client.Descriptor(), .events = POLLIN},
                             {.fd = server.Descriptor(), .events = POLLIN}};
            poll(ends, 2, -1);
            const bool upward = ends[0].revents && (!ends[1].revents || random() % 2 == 0);
            const std::string piece = (upward ? client : server).ReadSome(std::min(budget, 1 + random() % 90));
            // One side has closed by itself, which does not count as a cut.
            if (piece.empty()) return;
            (upward ? server : client).Write(piece);
            budget -= piece.size();
        }
        // Nine times out of ten returning drops both ends. The tenth time the client's end stays
        // open but nothing is passed on, until the client gives up.
        if (++cuts % 10 != 0) return;
        hanging = true;
        while (!client.ReadSome().empty()) continue;
        hanging = false;
    }

    // The fixed seed gives the same row of random numbers in each run.
    std::mt19937_64 random{5};
    std::jthread thread;
};

using FlakyRelayTest = TransportFixture;

TEST_F(FlakyRelayTest, AThousandCutsLoseNoReplyAndRepeatNone) {
    // The length runs from 0 to 59, so number 60 has an empty payload and number 61 a single byte.
    const auto payloadOf = [](int32_t number) { return std::string(number % 60, static_cast<char>(number)); };
    EchoServer server;
    FlakyRelay relay(listener, server.Port());
    Start();

    int32_t sent = 0;
    int32_t answered = 0;
    while (relay.cuts < 1000 && !HasFailure()) {
        for (int burst = 1 + sent % 10; burst > 0; --burst) {
            ++sent;
            client->SendRequest(90, sent, payloadOf(sent));
        }
        EXPECT_TRUE(Eventually([&] {
            while (const auto reply = client->PollNextFrame()) {
                ++answered;
                // Both numbers in the frame must equal the count, so a lost, repeated or swapped
                // reply shows at once.
                EXPECT_EQ(*reply, (Frame{90, answered, answered, payloadOf(answered)}));
            }
            // Time moves on only when the client has to give up a hanging stream or is waiting to
            // connect again.
            if (relay.hanging || (client->GetState() == State::Connecting && !client->IsBusy())) Pass(1s);
            return answered >= sent;
        }));
    }
    EXPECT_EQ(answered, sent);
    EXPECT_NE(client->GetState(), State::Error);
    // The relay may be waiting for bytes without a limit. Closing the client wakes it, so its
    // thread can be joined when the relay goes out of scope.
    client.reset();
}

}  // namespace
}  // namespace vantel
