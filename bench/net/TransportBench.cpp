/*
 * Compares three costs of one frame: a round trip over a bare loopback socket, the same through
 * TamblinClient, and encoding and decoding without a network. Echo is the other end of both round
 * trips; it serves one connection on its own thread and, for the client, first answers the upgrade
 * request. The gap between the two round trips is what the client adds.
 */
#include <thread>

#include <benchmark/benchmark.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "net/transport/FrameCodec.h"
#include "net/transport/TamblinClient.h"

namespace vantel {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr size_t payloadSize = 100;  // bytes

/// Sends one caller's bytes back, so that each request frame is its own reply.
class Echo {
public:
    explicit Echo(bool upgrades) : thread([this, upgrades] { Serve(upgrades); }) {}

    tcp::endpoint Endpoint() const { return acceptor.local_endpoint(); }

private:
    void Serve(bool upgrades) {
        tcp::socket socket = acceptor.accept();
        socket.set_option(tcp::no_delay(true));
        std::array<char, 4096> bytes{};
        if (upgrades) {
            constexpr std::string_view accepted =
                "HTTP/1.1 101 Switching Protocols\r\nconnection: upgrade\r\nupgrade: tamblin\r\n"
                "tamblin-session: 1\r\n\r\n";
            socket.read_some(asio::buffer(bytes));
            asio::write(socket, asio::buffer(accepted));
        }
        boost::system::error_code error;
        // The overload with an error code gives 0 when the caller closes, which ends the loop; a
        // thrown exception would leave the thread and terminate the program.
        while (const size_t count = socket.read_some(asio::buffer(bytes), error)) {
            asio::write(socket, asio::buffer(bytes, count), error);
        }
    }

    // The order matters: the thread comes last, so it starts once the acceptor is open and is
    // joined before acceptor and context are destroyed.
    asio::io_context context;
    // Port 0 lets the system pick a free one, which Endpoint() reports.
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    std::jthread thread;
};

void BareSocketRoundTrip(benchmark::State& state) {
    const Echo echo(false);
    asio::io_context context;
    tcp::socket socket(context);
    socket.connect(echo.Endpoint());
    socket.set_option(tcp::no_delay(true));
    std::array<char, FrameCodec::fixedLength + payloadSize> bytes{};
    for (auto _ : state) {
        asio::write(socket, asio::buffer(bytes));
        asio::read(socket, asio::buffer(bytes));
    }
}
BENCHMARK(BareSocketRoundTrip)->UseRealTime();

void TransportRoundTrip(benchmark::State& state) {
    const Echo echo(true);
    const engine::SystemClock clock;
    TamblinClient client({.host = "127.0.0.1", .port = echo.Endpoint().port()}, clock);
    client.Start();
    int32_t requestNo = 1;
    const auto roundTrip = [&] {
        client.SendRequest(90, ++requestNo, std::string(payloadSize, 'x'));
        while (!client.PollNextFrame()) std::this_thread::yield();
    };
    // An untimed round trip first: it returns only once a reply has come, so connecting and
    // upgrading are already over.
    roundTrip();
    for (auto _ : state) roundTrip();
}
BENCHMARK(TransportRoundTrip)->UseRealTime();

void FrameEncodeAndDecode(benchmark::State& state) {
    const Frame frame{90, 1, 2, std::string(payloadSize, 'x')};
    size_t read = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FrameCodec::Decode(FrameCodec::Encode(frame), read));
}
BENCHMARK(FrameEncodeAndDecode);

}  // namespace
}  // namespace vantel
