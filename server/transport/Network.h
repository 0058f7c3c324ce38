#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

/// An accepted connection. Unless `KeepOpen` is called, it is closed half a minute after it was made.
class Link {
public:
    virtual ~Link() = default;

    virtual void Send(std::string bytes) = 0;
    virtual void KeepOpen() = 0;
    /// Whether the handler holds the start of a frame. From the moment it does, the rest has to arrive within the
    /// network's `frameDeadline`, or the link is closed: the whole of it, however slowly the bytes trickle in.
    virtual void HoldsPart(bool holds) = 0;
    /// Stops reading, and closes when everything is written.
    virtual void Finish() = 0;
    virtual void Close() = 0;
};

/// What speaks over one link. The link owns it; an exception from `OnBytes` closes the link.
class LinkHandler {
public:
    virtual ~LinkHandler() = default;

    virtual void OnBytes(std::string_view bytes) = 0;
    virtual void OnClosed() {}
};

/// What listens on one port.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    virtual std::unique_ptr<LinkHandler> Accept(Link& link) = 0;
};

/// What the network lets its peers hold.
struct NetworkLimits {
    /// Open links of all ports together; beyond them a new connection is closed as soon as it is accepted.
    size_t maxConnections = 256;
    /// How long a link may hold the start of a frame before the rest has come.
    std::chrono::milliseconds frameDeadline{20'000};
};

/// The server's sockets and its one thread. Handlers, timers and calls all run there, so nothing needs a lock.
class Network {
public:
    /// With a certificate, every link speaks TLS.
    Network(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile, NetworkLimits limits);
    ~Network();

    /// Whether the text is an IPv4 or IPv6 address.
    static bool IsAddress(const std::string& address);
    static bool IsLoopback(const std::string& address);

    /// Before `Start`. Returns the port taken.
    uint16_t Listen(const std::string& address, uint16_t port, Endpoint& endpoint);
    /// Before `Start`. The period is in real time.
    void Every(std::chrono::milliseconds period, std::function<void()> action);
    void Start();

    /// Runs `action` on the thread and waits until what it sent is written. What it throws is thrown here.
    void Call(const std::function<void()>& action);

private:
    struct State;
    class SocketLink;
    std::unique_ptr<State> state;
};

}  // namespace server
