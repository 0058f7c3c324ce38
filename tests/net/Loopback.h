#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/transport/Frame.h"

struct ssl_st;
struct ssl_ctx_st;

namespace vantel {

/// Waits in real time for what another thread is about to do; false after 20 seconds.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A blocking socket with which a test plays the server's part, step by step.
class Peer {
public:
    explicit Peer(int descriptor);
    Peer(Peer&& other) noexcept;
    ~Peer();

    static Peer ConnectTo(uint16_t port);

    int Descriptor() const { return descriptor; }
    bool StartTls(ssl_ctx_st* context);
    void Close();

    void Write(std::string_view bytes);
    void Write(const Frame& frame);
    /// Empty at the end of the stream.
    std::string ReadSome(size_t most = 4096);
    /// The upgrade request; empty if the stream ends first.
    std::string ReadRequest();
    std::optional<Frame> ReadFrame();
    /// Reads the upgrade request, accepts it and returns it.
    std::string Upgrade(const std::string& session = "s1");

private:
    int descriptor;
    ssl_st* tls = nullptr;
    std::string held;
};

/// A listening socket on a free port of 127.0.0.1.
class Listener {
public:
    Listener();

    uint16_t Port() const { return port; }
    /// Throws if nobody comes.
    Peer Accept();
    bool HasCaller(int waitMilliseconds = 0) const;
    /// From now on the port refuses connections.
    void Close() { socket.Close(); }

private:
    Peer socket;
    uint16_t port = 0;
};

}  // namespace vantel
