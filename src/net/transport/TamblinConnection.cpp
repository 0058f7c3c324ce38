/*
 * Takes one connection from a host name to a byte stream. BeginConnect obtains addresses,
 * RealConnect and Ssl try them one by one, and Finish reports the result once. Each step has its
 * own time limit on the shared timer, and a failure at TCP or TLS moves on to the next address
 * with a fresh Stream. Completions go through WhileOpen, which compares streams, so closing one
 * silences what was still pending on it. Once connected, BeginRead and Send work alike with and
 * without TLS.
 */
#include "net/transport/TamblinConnection.h"

#include <algorithm>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include "engine/base/Log.h"

namespace vantel {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr const char* noAddressLeft = "unable to connect to any address";

// Accepts literal addresses only and never starts a look-up.
bool IsNumeric(const std::string& host) {
    error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

// Blocks until the system answers, with a context of its own so that the I/O thread is not
// involved. A failed look-up throws, and Resolve turns that into a message.
std::vector<std::string> AskTheSystem(const std::string& host) {
    asio::io_context context;
    std::vector<std::string> addresses;
    for (const auto& entry : tcp::resolver(context).resolve(host, "", tcp::resolver::flags{})) {
        addresses.push_back(entry.endpoint().address().to_string());
    }
    return addresses;
}

asio::ssl::context VerifyingContext() {
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_default_verify_paths();
    // Checks the chain but not whom the certificate is for; RequireHost adds that.
    context.set_verify_mode(asio::ssl::verify_peer);
    return context;
}

/// Makes the handshake fail unless the certificate is issued to `host`.
bool RequireHost(SSL* ssl, const std::string& host) {
    // An address is compared with the IP entries of the certificate. A name is also sent as SNI,
    // which lets a server with several certificates choose; SNI does not carry addresses.
    if (IsNumeric(host)) return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
    return SSL_set_tlsext_host_name(ssl, host.c_str()) && SSL_set1_host(ssl, host.c_str());
}

}  // namespace

/// The socket to one address, with TLS on top once that has begun.
struct TamblinConnection::Stream {
    explicit Stream(asio::io_context& context) : socket(context) {}

    void Visit(auto&& operation) { tls ? operation(*tls) : operation(socket); }

    tcp::socket socket;
    // Refers to the socket above, so it is declared after it and destroyed before it, and a Stream
    // must stay where it was built.
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
};

template <class Completion>
auto TamblinConnection::WhileOpen(Completion completion) {
    // Holding self also keeps alive the buffer of a running write. Holding the old stream keeps
    // its address from being reused, so comparing pointers is enough to tell it from a newer one.
    return [self = shared_from_this(), used = stream, completion = std::move(completion)](auto... results) {
        if (self->stream == used) completion(results...);
    };
}

TamblinConnection::TamblinConnection(IoThread& thread, TransportSettings settings)
    : thread(thread), settings(std::move(settings)), timer(thread) {}

TamblinConnection::~TamblinConnection() = default;

void TamblinConnection::BeginConnect(ConnectCallback callback) {
    if (state != State::Idle) throw std::invalid_argument("a connection serves one attempt only");
    state = State::Dns;
    onConnected = std::move(callback);
    if (IsNumeric(settings.host)) {
        // Goes through the same path as a look-up, which is why the state is Dns already.
        GetHostAddressesFinished({settings.host}, std::nullopt);
    } else {
        // Finish sets State::Error, so an answer that comes later is ignored.
        timer.Arm(dnsTimeout, [this] { Finish("DNS timeout"); });
        Resolve();
    }
}

// A look-up cannot be cancelled, and Asio's own resolver waits for it when the transport is destroyed. So it runs on a
// thread that nobody joins and that keeps nothing of ours alive.
void TamblinConnection::Resolve() {
    std::thread([resolver = settings.resolver ? settings.resolver : AskTheSystem, host = settings.host,
                 self = weak_from_this(), context = std::weak_ptr(thread.Context())] {
        std::vector<std::string> found;
        std::optional<std::string> failure;
        try {
            found = resolver(host);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (const auto alive = context.lock()) {
            // The connection is locked inside the job, so it is used, and if need be destroyed, on
            // the I/O thread.
            asio::post(*alive, [self, found, failure] {
                if (const auto connection = self.lock()) connection->GetHostAddressesFinished(found, failure);
            });
        }
    }).detach();
}

void TamblinConnection::GetHostAddressesFinished(std::vector<std::string> found,
                                                 const std::optional<std::string>& failure) {
    if (state != State::Dns) return;
    addresses = std::move(found);
    // A resolver may return nothing without throwing; the general message then stands in for the
    // reason.
    if (addresses.empty()) return Finish(failure.value_or(noAddressLeft));
    RealConnect();
}

void TamblinConnection::RealConnect() {
    state = State::Tcp;
    // The limit holds for each address: three silent ones take up to 60 s.
    timer.Arm(tcpTimeout, [this] { MoveToNextAddressOrError("TCP timeout"); });
    stream = std::make_shared<Stream>(*thread.Context());
    const tcp::endpoint endpoint(asio::ip::make_address(addresses.at(addressIndex)), settings.port);
    stream->socket.async_connect(endpoint, WhileOpen([this](error_code error) {
                                     // Turns off Nagle's algorithm, so small frames are not held
                                     // back. A failure here counts like a failed connect.
                                     if (!error) stream->socket.set_option(tcp::no_delay(true), error);
                                     if (error) return MoveToNextAddressOrError(error.message());
                                     settings.encrypted ? Ssl() : Finish(std::nullopt);
                                 }));
}

void TamblinConnection::Ssl() {
    state = State::Ssl;
    timer.Arm(sslTimeout, [this] { MoveToNextAddressOrError("TLS timeout"); });
    auto context = VerifyingContext();
    // OpenSSL counts references to its context, so the session keeps it after the local object is
    // gone.
    auto& tls = stream->tls.emplace(stream->socket, context);
    // Must come before the handshake, which is when the name is checked.
    if (!RequireHost(tls.native_handle(), settings.host)) return MoveToNextAddressOrError("unusable host name");
    tls.async_handshake(asio::ssl::stream_base::client, WhileOpen([this](error_code error) {
                            if (error) return MoveToNextAddressOrError(error.message());
                            if (!CheckPins()) return MoveToNextAddressOrError("no pinned key in the certificate chain");
                            Finish(std::nullopt);
                        }));
}

bool TamblinConnection::CheckPins() const {
    // Without pins the verified chain and host are enough.
    if (settings.certificatePins.empty()) return true;
    // The verified chain, not the one sent: anybody can append our certificate to theirs.
    const auto* chain = SSL_get0_verified_chain(stream->tls->native_handle());
    // A match anywhere in the chain will do, so a pin may name an issuer's key. The digest covers
    // the bare key bits without the algorithm identifier, and pins have to be made the same way. A
    // null chain has the size -1 and matches nothing.
    for (int i = 0; i < sk_X509_num(chain); ++i) {
        CertificatePin digest{};
        if (X509_pubkey_digest(sk_X509_value(chain, i), EVP_sha256(), digest.data(), nullptr) &&
            std::ranges::count(settings.certificatePins, digest) > 0) {
            return true;
        }
    }
    return false;
}

void TamblinConnection::MoveToNextAddressOrError(std::string_view reason) {
    engine::Log::Message("Can not connect to {}: {}", addresses.at(addressIndex), reason);
    // Closed before the next attempt, so that a late completion cannot advance the index a second
    // time.
    CloseStream();
    // With two addresses the first failure makes the index 1 and connects again; the second makes
    // it 2 and finishes.
    ++addressIndex < addresses.size() ? RealConnect() : Finish(noAddressLeft);
}

void TamblinConnection::Finish(const std::optional<std::string>& failure) {
    const auto self = shared_from_this();  // the callback may drop its reference
    timer.Disarm();
    state = failure ? State::Error : State::Connected;
    // Emptied before the call, so the callback runs once and what it captured is released
    // afterwards. The state is set by then, so it can start to send and read at once.
    std::exchange(onConnected, nullptr)(failure);
}

void TamblinConnection::BeginRead(std::span<char> buffer, ReadCallback callback) {
    stream->Visit([&](auto& source) {
        // The bytes land in the caller's buffer, which must stay valid until the callback has run.
        source.async_read_some(asio::buffer(buffer.data(), buffer.size()),
                               WhileOpen([callback](error_code error, size_t count) { callback(error ? 0 : count); }));
    });
}

void TamblinConnection::Send(std::string_view data) {
    writeQueue += data;
    MaybeSendWriteQueue();
}

void TamblinConnection::MaybeSendWriteQueue() {
    // Asio reads from `writing` until the write completes, so that string must not change
    // meanwhile and new bytes gather in writeQueue. If B and C are sent while A is being written,
    // "BC" follows as one write.
    if (IsWriting() || writeQueue.empty()) return;
    writing.swap(writeQueue);
    stream->Visit([this](auto& target) {
        asio::async_write(target, asio::buffer(writing), WhileOpen([this](error_code error, size_t) {
                              // Cleared on an error too, so that IsWriting does not keep Dispose
                              // of the client waiting for a broken stream.
                              writing.clear();
                              if (!error) MaybeSendWriteQueue();
                          }));
    });
}

void TamblinConnection::Dispose() {
    timer.Disarm();
    // Makes a look-up that is still running end without effect.
    state = State::Error;
    CloseStream();
}

void TamblinConnection::CloseStream() {
    if (!stream) return;
    error_code ignored;
    // Cancels pending operations. Their completions still arrive, but WhileOpen finds another
    // stream or none and drops them.
    stream->socket.close(ignored);
    stream.reset();
}

}  // namespace vantel
