/*
 * Plays the server's end of a connection over real loopback sockets, so that a test can script
 * each byte the client sees. A Listener takes a free port and hands out a Peer for each accepted
 * connection. The Peer talks plainly, or through OpenSSL once StartTls has run. ReadFrame keeps
 * surplus bytes in held for its next call, while ReadSome and ReadRequest read past held, so the
 * upgrade request has to be read before the first frame.
 */
#include "tests/net/Loopback.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

#include <openssl/ssl.h>

#include "net/transport/FrameCodec.h"
#include "net/transport/Handshake.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 20s;

sockaddr_in LoopbackAddress(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void Check(int result, const char* step) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), step);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // sleeping.
    for (const auto end = std::chrono::steady_clock::now() + patience; !condition();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50us);
    }
    return true;
}

// A failed socket or accept call arrives here as -1 and throws with the errno it left behind.
Peer::Peer(int descriptor) : descriptor(descriptor) {
    Check(descriptor, "socket");
    const int on = 1;
    const timeval limit{.tv_sec = patience.count()};
    // Small writes go out at once instead of waiting for earlier ones to be acknowledged.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

// The source is left with -1 and null, so its destructor closes nothing that now belongs to this
// Peer.
Peer::Peer(Peer&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)),
      tls(std::exchange(other.tls, nullptr)),
      held(std::move(other.held)) {}

Peer::~Peer() {
    Close();
}

Peer Peer::ConnectTo(uint16_t port) {
    Peer peer(socket(AF_INET, SOCK_STREAM, 0));
    const auto address = LoopbackAddress(port);
    Check(connect(peer.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    return peer;
}

bool Peer::StartTls(ssl_ctx_st* context) {
    std::signal(SIGPIPE, SIG_IGN);  // OpenSSL writes without MSG_NOSIGNAL
    tls = SSL_new(context);
    SSL_set_fd(tls, descriptor);
    return SSL_accept(tls) == 1;
}

// SSL_free leaves a descriptor given by SSL_set_fd open, hence the separate close. The exchanges
// make a second call do nothing.
void Peer::Close() {
    SSL_free(std::exchange(tls, nullptr));
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

void Peer::Write(std::string_view bytes) {
    if (tls) {
        SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
    } else {
        send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

void Peer::Write(const Frame& frame) {
    Write(FrameCodec::Encode(frame));
}

std::string Peer::ReadSome(size_t most) {
    std::string bytes(most, '\0');
    const auto count =
        tls ? SSL_read(tls, bytes.data(), static_cast<int>(most)) : recv(descriptor, bytes.data(), most, 0);
    // End of stream, an error and the receive timeout all give a count of 0 or less, and so an
    // empty string.
    bytes.resize(std::max<ssize_t>(count, 0));
    return bytes;
}

std::string Peer::ReadRequest() {
    std::string request;
    // This works because the client sends nothing after the blank line until it is answered; bytes
    // behind it would keep the loop reading.
    while (!request.ends_with(handshake::blankLine)) {
        const std::string more = ReadSome();
        if (more.empty()) return {};
        request += more;
    }
    return request;
}

std::optional<Frame> Peer::ReadFrame() {
    while (!FrameCodec::CanDecode(held)) {
        const std::string more = ReadSome();
        if (more.empty()) return std::nullopt;
        held += more;
    }
    size_t read = 0;
    auto frame = FrameCodec::Decode(held, read);
    held.erase(0, read);
    return frame;
}

std::string Peer::Upgrade(const std::string& session) {
    const std::string request = ReadRequest();
    if (request.empty()) return request;
    Write("HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\nUpgrade: tamblin\r\nTamblin-Session: " + session +
          "\r\n\r\n");
    return request;
}

Listener::Listener() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose; getsockname then tells which port it chose.
    auto address = LoopbackAddress(0);
    socklen_t size = sizeof address;
    Check(bind(socket.Descriptor(), reinterpret_cast<sockaddr*>(&address), size), "bind");
    Check(listen(socket.Descriptor(), 16), "listen");
    Check(getsockname(socket.Descriptor(), reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    port = ntohs(address.sin_port);
}

Peer Listener::Accept() {
    return Peer(accept(socket.Descriptor(), nullptr, nullptr));
}

// A listening socket polls as readable while a connection waits. The connection stays in the queue
// for Accept.
bool Listener::HasCaller(int waitMilliseconds) const {
    pollfd waiting{.fd = socket.Descriptor(), .events = POLLIN};
    return poll(&waiting, 1, waitMilliseconds) > 0;
}

}  // namespace vantel
