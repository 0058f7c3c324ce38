/*
 * Runs all sockets on one io_context and one thread. An accepted connection becomes a SocketLink,
 * which hands the bytes it reads to the handler its endpoint made, and writes its queued messages
 * one at a time, oldest first. State's set of links owns the open ones, and closing takes a link
 * out of it. Other threads bring work in through `Call`, which then waits for the queues of the
 * links to empty; links report this as they finish writing or close. Listeners and timers are set
 * up before the thread starts.
 */
#include "server/transport/Network.h"

#include <array>
#include <deque>
#include <future>
#include <list>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "engine/base/Log.h"

namespace server {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

/// Every kind of transfer completes through this one type, which keeps Asio's templates to one instance each.
using Completion = std::function<void(error_code, size_t)>;

// The wait begins in `Open`, so the time a TLS handshake takes counts towards it.
constexpr auto linkDeadline = 30s;
/// Accepting fails while the process is out of descriptors; trying again at once would spin.
constexpr auto acceptRetryDelay = 100ms;
/// How long a call waits for a peer that does not read.
constexpr auto longestFlush = 2s;
/// A peer that lets this many messages pile up is cut off.
constexpr size_t maxQueuedMessages = 4096;

}  // namespace

struct Network::State {
    struct Listener {
        tcp::acceptor acceptor;
        asio::steady_timer retry;
        Endpoint& endpoint;
    };

    void AcceptNext(Listener& listener);
    void Repeat(asio::steady_timer& timer, std::chrono::milliseconds period, std::function<void()> action);
    void ReportIfWritten();

    NetworkLimits limits;
    std::optional<asio::ssl::context> tls;
    // Declared before the sockets and timers that use it, so it is destroyed after them. The 1
    // tells Asio that a single thread runs it.
    asio::io_context io{1};
    // Lists, because waiting callbacks hold references to the elements, and adding to a list moves
    // none of them.
    std::list<Listener> listeners;
    std::list<asio::steady_timer> timers;
    std::set<std::shared_ptr<SocketLink>> links;
    // One promise for each `Call` still waiting for the queues to empty.
    std::vector<std::promise<void>> awaitingWrites;
    /// So that a flood of refused connections says so once, not once each.
    bool isFull = false;
    std::thread thread;
};

// Every pending operation captures a shared pointer to the link, so its buffers and timers outlive
// their callbacks even after the link has left the network's set.
class Network::SocketLink final : public Link, public std::enable_shared_from_this<SocketLink> {
public:
    SocketLink(State& network, tcp::socket accepted)
        : network(network), socket(std::move(accepted)), deadline(network.io, linkDeadline), frameTimer(network.io) {}

    void Open(Endpoint& endpoint) {
        handler = endpoint.Accept(*this);
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        socket.set_option(tcp::socket::keep_alive(true), ignored);
        // `KeepOpen` does not stop this timer; it only makes its end do nothing.
        deadline.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled && !self->keptOpen) self->Close();
        });
        if (!network.tls) return Read();
        secure.emplace(socket, *network.tls);
        secure->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](error_code failure) {
            failure ? self->Close() : self->Read();
        });
    }

    // A message stays at the front of the queue while it is being written, so an empty queue means
    // that nothing is under way either.
    bool IsWriting() const { return !outgoing.empty(); }

    void Send(std::string bytes) override {
        if (closed) return;
        if (outgoing.size() >= maxQueuedMessages) return Close();
        // Only the message that finds the queue empty starts a write. Of three sent in a row, the
        // first posts `Write`, and `Written` then works through the other two.
        outgoing.push_back(std::move(bytes));
        // Not before the running handler has ended: whoever sees a reply can count on its pushes having been queued.
        if (outgoing.size() == 1) asio::post(network.io, [self = shared_from_this()] { self->Write(); });
    }

    void KeepOpen() override { keptOpen = true; }

    void HoldsPart(bool holds) override {
        // A repeated `true` ends here and leaves the running wait alone, so further bytes of the
        // same part buy no more time.
        if (holds == holdsPart || closed) return;
        holdsPart = holds;
        // A wait that has already run out may still be queued when the part is completed: it must not count.
        ++partsHeld;
        if (!holds) {
            frameTimer.cancel();
            return;
        }
        frameTimer.expires_after(network.limits.frameDeadline);
        // If a part is held, completed and followed by another, `partsHeld` goes 1, 2, 3. A late
        // callback of the first wait carries 1, finds 3 and returns.
        frameTimer.async_wait([self = shared_from_this(), round = partsHeld](error_code cancelled) {
            if (cancelled || self->closed || self->partsHeld != round) return;
            engine::Log::Warning("The server closes a connection whose frame did not arrive whole in time");
            self->Close();
        });
    }

    void Finish() override {
        finishing = true;
        // With an empty queue no `Written` will follow to do the closing, so it happens here.
        if (outgoing.empty()) Close();
    }

    void Close() override {
        // Closing the socket makes pending operations fail, and their callbacks come here again;
        // the exchange lets `OnClosed` run just once.
        if (std::exchange(closed, true)) return;
        // Erasing the link from the set may drop its last other owner, and `network` is still
        // needed after that.
        const auto self = shared_from_this();
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        deadline.cancel();
        frameTimer.cancel();
        handler->OnClosed();
        network.links.erase(self);
        // The link has left the set, so its unsent messages no longer hold up a waiting `Call`.
        network.ReportIfWritten();
    }

private:
    void Read() {
        Completion done = [self = shared_from_this()](error_code failure, size_t size) {
            failure ? self->Close() : self->Deliver(size);
        };
        if (secure) return secure->async_read_some(asio::buffer(incoming), std::move(done));
        socket.async_read_some(asio::buffer(incoming), std::move(done));
    }

    void Deliver(size_t size) {
        // A read that had already succeeded may still be queued when the link closes.
        if (closed) return;
        try {
            handler->OnBytes({incoming.data(), size});
        } catch (const std::exception& failure) {
            engine::Log::Warning("The server closes a connection: {}", failure.what());
            Close();
        }
        // The next read starts only after the handler has returned, because it overwrites
        // `incoming`, which the handler's view points into.
        if (!closed && !finishing) Read();
    }

    // Runs for one message at a time, as overlapping writes would mix their bytes. The buffer
    // refers to the front string, which stays put while `Send` appends to the deque.
    void Write() {
        Completion done = [self = shared_from_this()](error_code failure, size_t) {
            failure || self->closed ? self->Close() : self->Written();
        };
        if (secure) return asio::async_write(*secure, asio::buffer(outgoing.front()), std::move(done));
        asio::async_write(socket, asio::buffer(outgoing.front()), std::move(done));
    }

    void Written() {
        outgoing.pop_front();
        if (!outgoing.empty()) return Write();
        if (finishing) Close();
        network.ReportIfWritten();
    }

    State& network;
    tcp::socket socket;
    // Wraps a reference to `socket`, so it has to be declared after it and destroyed before it.
    std::optional<asio::ssl::stream<tcp::socket&>> secure;
    asio::steady_timer deadline;
    asio::steady_timer frameTimer;
    std::unique_ptr<LinkHandler> handler;
    std::array<char, 4096> incoming{};
    std::deque<std::string> outgoing;
    bool keptOpen = false;
    bool holdsPart = false;
    int partsHeld = 0;
    bool finishing = false;
    bool closed = false;
};

void Network::State::AcceptNext(Listener& listener) {
    listener.acceptor.async_accept([this, &listener](error_code failure, tcp::socket socket) {
        if (failure) {
            listener.retry.expires_after(acceptRetryDelay);
            listener.retry.async_wait([this, &listener](error_code) { AcceptNext(listener); });
            return;
        }
        // Accepting goes on first, so that refusing this socket does not stop the listener.
        AcceptNext(listener);
        // This socket is not in the set yet: with a limit of 256, the 257th connection is refused.
        if (links.size() >= limits.maxConnections) {
            if (!std::exchange(isFull, true)) {
                engine::Log::Warning("The server refuses connections beyond {} at once", limits.maxConnections);
            }
            error_code ignored;
            socket.close(ignored);
            return;
        }
        isFull = false;
        const auto link = std::make_shared<SocketLink>(*this, std::move(socket));
        // Before `Open`, so that a link which closes while opening finds itself in the set to
        // erase.
        links.insert(link);
        link->Open(listener.endpoint);
    });
}

void Network::State::Repeat(asio::steady_timer& timer, std::chrono::milliseconds period, std::function<void()> action) {
    timer.expires_after(period);
    timer.async_wait([this, &timer, period, action = std::move(action)](error_code) {
        // Armed again before the action runs, so the repetition does not depend on the action
        // returning normally.
        Repeat(timer, period, action);
        action();
    });
}

void Network::State::ReportIfWritten() {
    // One link with a message left holds back all waiters, whichever link their own calls wrote
    // to.
    if (awaitingWrites.empty() || std::ranges::any_of(links, &SocketLink::IsWriting)) return;
    for (std::promise<void>& waiter : std::exchange(awaitingWrites, {})) waiter.set_value();
}

Network::Network(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                 NetworkLimits limits)
    : state(std::make_unique<State>()) {
    state->limits = limits;
    if (certificateFile.empty()) return;
    asio::ssl::context& tls = state->tls.emplace(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    error_code failure;
    tls.use_certificate_chain_file(certificateFile, failure);
    // Skipped after a failed certificate, so that `failure` keeps the first error for the message.
    if (!failure) tls.use_private_key_file(keyFile, asio::ssl::context::pem, failure);
    if (failure) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}: {}.",
                                             certificateFile.string(), keyFile.string(), failure.message()));
    }
}

Network::~Network() {
    // Once the thread has joined, no handler can run beside this one, so the remaining links are
    // closed from here. Each `Close` erases its link, which ends the loop.
    state->io.stop();
    if (state->thread.joinable()) state->thread.join();
    while (!state->links.empty()) (*state->links.begin())->Close();
}

bool Network::IsAddress(const std::string& address) {
    error_code unreadable;
    asio::ip::make_address(address, unreadable);
    return !unreadable;
}

bool Network::IsLoopback(const std::string& address) {
    error_code unreadable;
    // Unreadable text, such as a host name, yields a default address, which is not loopback.
    return asio::ip::make_address(address, unreadable).is_loopback();
}

uint16_t Network::Listen(const std::string& address, uint16_t port, Endpoint& endpoint) {
    try {
        tcp::acceptor acceptor(state->io, tcp::endpoint(asio::ip::make_address(address), port));
        // The endpoint is kept by reference and has to outlive the network's use of it.
        state->listeners.push_back({std::move(acceptor), asio::steady_timer(state->io), endpoint});
    } catch (const boost::system::system_error& failure) {
        throw std::runtime_error(
            fmt::format("Cannot listen on port {} of {}: {}.", port, address, failure.code().message()));
    }
    state->AcceptNext(state->listeners.back());
    // Asked of the socket, because for port 0 the system picks a free one.
    return state->listeners.back().acceptor.local_endpoint().port();
}

void Network::Every(std::chrono::milliseconds period, std::function<void()> action) {
    state->Repeat(state->timers.emplace_back(state->io), period, std::move(action));
}

void Network::Start() {
    // An exception from a handler leaves `run` without stopping the context, so the loop can enter
    // it again. Running out of work does stop it, which is why listeners and timers come first.
    state->thread = std::thread([this] {
        while (!state->io.stopped()) engine::Guarded("Local server", [this] { state->io.run(); });
    });
}

// Must not be called on the network's own thread, which would wait for itself.
void Network::Call(const std::function<void()>& action) {
    // Two stages: the outer future carries the end of `action` or its exception, the inner one the
    // emptying of the queues. Capturing by reference works because the caller blocks until the
    // task has run.
    std::packaged_task<std::future<void>()> task([&] {
        action();
        std::future<void> written = state->awaitingWrites.emplace_back().get_future();
        state->ReportIfWritten();
        return written;
    });
    auto result = task.get_future();
    asio::post(state->io, [task = std::move(task)]() mutable { task(); });
    // `get` waits for the action without limit; only the wait for the writes is bounded.
    result.get().wait_for(longestFlush);
}

}  // namespace server
