#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "net/transport/IoThread.h"
#include "net/transport/TransportSettings.h"

namespace vantel {

/// One attempt to reach the server: name resolution, then TCP and optionally TLS with each address in turn. It lives on
/// the I/O thread. No callback runs after Dispose, so its owner never hears of a connection that it has given up.
class TamblinConnection : public std::enable_shared_from_this<TamblinConnection> {
public:
    enum class State { Idle, Dns, Tcp, Ssl, Connected, Error };

    /// Gets the reason if the attempt failed.
    using ConnectCallback = std::function<void(const std::optional<std::string>& failure)>;
    /// Gets the number of bytes read; 0 if the stream has ended or broken.
    using ReadCallback = std::function<void(size_t count)>;

    static constexpr std::chrono::seconds dnsTimeout{10};
    static constexpr std::chrono::seconds tcpTimeout{20};
    static constexpr std::chrono::seconds sslTimeout{20};

    TamblinConnection(IoThread& thread, TransportSettings settings);
    ~TamblinConnection();

    void BeginConnect(ConnectCallback callback);
    void BeginRead(std::span<char> buffer, ReadCallback callback);
    /// Queues bytes; all that gathers during a write leaves as one. A failed write is left for the reader to notice.
    void Send(std::string_view data);
    bool IsWriting() const { return !writing.empty(); }
    void Dispose();

private:
    struct Stream;

    void Resolve();
    void GetHostAddressesFinished(std::vector<std::string> found, const std::optional<std::string>& failure);
    void RealConnect();
    void Ssl();
    bool CheckPins() const;
    void MoveToNextAddressOrError(std::string_view reason);
    void Finish(const std::optional<std::string>& failure);
    void MaybeSendWriteQueue();
    void CloseStream();

    /// Wraps a completion so that it keeps the stream alive, and is dropped if the stream has been closed meanwhile.
    template <class Completion>
    auto WhileOpen(Completion completion);

    IoThread& thread;
    const TransportSettings settings;
    IoThread::Timer timer;
    State state = State::Idle;
    ConnectCallback onConnected;
    std::vector<std::string> addresses;
    size_t addressIndex = 0;
    std::shared_ptr<Stream> stream;
    std::string writeQueue;
    std::string writing;
};

}  // namespace vantel
