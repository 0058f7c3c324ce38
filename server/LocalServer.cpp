/*
 * Puts the server together from its content, accounts, game, two endpoints and network, and gives
 * its owner a way in from outside. Construction reads the content, binds both ports and only then
 * starts the network. Afterwards `RunDue` and `Command` hand their work to `Network::Call` instead
 * of touching the game directly.
 */
#include "server/LocalServer.h"

#include <atomic>

#include <fmt/format.h>

#include "server/content/Catalogue.h"
#include "server/game/Commands.h"
#include "server/game/GameService.h"
#include "server/transport/ContentEndpoint.h"
#include "server/transport/GameEndpoint.h"
#include "server/transport/Network.h"

namespace server {

namespace {

/// How often the server looks for things that have fallen due.
constexpr std::chrono::milliseconds tickLength{250};

}  // namespace

// The order of the members matters: each is built from those above it, and destruction runs the
// other way.
struct LocalServer::Parts {
    Parts(const ServerOptions& options, const engine::Clock& clock)
        : options(options),
          clock(clock),
          catalogue(options.contentFile, options.textsDir),
          accounts(options.dataDir),
          game(catalogue, accounts, clock, options, Network::IsLoopback(options.address)),
          gameEndpoint(game, clock),
          contentEndpoint(catalogue, game.Steered()),
          network(options.certificateFile, options.keyFile, options.limits) {}

    // A copy, so `HttpUrl` does not depend on the caller's object, whereas the clock is only
    // referred to.
    const ServerOptions options;
    const engine::Clock& clock;
    const Catalogue catalogue;
    AccountStore accounts;
    GameService game;
    GameEndpoint gameEndpoint;
    ContentEndpoint contentEndpoint;
    // Both stay 0 until `Listen` returns the port.
    uint16_t port = 0;
    uint16_t httpPort = 0;
    std::atomic<int64_t> lastTick = 0;
    /// Last, so that its thread ends and its connections close before anything that they use goes.
    Network network;
};

LocalServer::LocalServer(const ServerOptions& options, const engine::Clock& clock)
    : parts(std::make_unique<Parts>(options, clock)) {
    // The timer's lambda refers to the `Parts` on the heap, so it stays valid after this
    // constructor returns.
    Parts& all = *parts;
    all.port = all.network.Listen(options.address, options.port, all.gameEndpoint);
    all.httpPort = all.network.Listen(options.address, options.httpPort, all.contentEndpoint);
    if (options.keepsTime) all.network.Every(tickLength, [&all] { all.gameEndpoint.Tick(); });
    all.network.Start();
}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
LocalServer::~LocalServer() = default;

uint16_t LocalServer::Port() const {
    return parts->port;
}

uint16_t LocalServer::HttpPort() const {
    return parts->httpPort;
}

std::string LocalServer::HttpUrl() const {
    const std::string& address = parts->options.address;
    // An IPv6 address needs brackets to keep its colons apart from the port's: "::1" becomes
    // "[::1]".
    const std::string host = address.find(':') == address.npos ? address : "[" + address + "]";
    return fmt::format("{}://{}:{}/", parts->options.certificateFile.empty() ? "http" : "https", host, HttpPort());
}

void LocalServer::RunDue() {
    // The division counts whole ticks: 1000 and 1249 ms both give 4, and 1250 gives 5. `exchange`
    // lets one caller through for each new number, so further calls within the same 250 ms cost no
    // `Call`.
    const int64_t tick = parts->clock.Utc().time_since_epoch() / tickLength;
    if (parts->lastTick.exchange(tick) != tick) parts->network.Call([this] { parts->gameEndpoint.Tick(); });
}

int32_t LocalServer::LastSeqSent() const {
    return parts->gameEndpoint.LastSeqSent();
}

std::string LocalServer::Command(std::string_view line) {
    // The lambda writes to this local by reference, so `Call` must not return before the lambda
    // has run.
    std::string output;
    // The only question about the connections rather than the game.
    parts->network.Call([&] {
        output = line == "connections" ? std::to_string(parts->gameEndpoint.ConnectedSessions())
                                       : RunCommand(line, parts->game);
    });
    return output;
}

}  // namespace server
