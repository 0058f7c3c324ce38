#pragma once

#include <deque>
#include <mutex>

#include "net/transport/Client.h"
#include "net/transport/Handshake.h"
#include "net/transport/IoThread.h"
#include "net/transport/TransportSettings.h"

namespace vantel {

class TamblinConnection;

/// Keeps one session with the server across any number of connections: it numbers frames, reconnects with a growing
/// delay, resumes the session and resends its latest frames. Payloads are opaque to it.
class TamblinClient : public Client {
public:
    static constexpr std::chrono::seconds httpTimeout{10};
    static constexpr std::chrono::seconds requestTimeout{30};
    /// The n-th reconnect in a row waits n times this.
    static constexpr std::chrono::seconds retrySleep{1};
    static constexpr int maxRetries = 10;
    /// How long Dispose waits for a socket that takes no more.
    static constexpr std::chrono::milliseconds flushLimit{200};

    /// The clock outlives the client. Throws std::invalid_argument without a host.
    TamblinClient(TransportSettings settings, const engine::Clock& clock);
    ~TamblinClient() override;

    void Start() override;
    State GetState() const override { return state; }
    void SendRequest(int32_t code, int32_t requestNo, std::string payload) override;
    void SendNotification(int32_t code, std::string payload) override;
    std::optional<Frame> PollNextFrame() override;
    void Dispose() final;

    void FireDueTimers() override { thread.FireDueTimers(); }
    bool IsBusy() const override;
    int32_t LastSeqReceived() const override { return lastSeqReceived; }

protected:
    /// Further headers of the upgrade request; asked for once, by Start.
    virtual handshake::HttpHeaders GetExtraHeaders() const { return {}; }

private:
    // All of these run on the I/O thread.
    void WriteFrame(std::string bytes, bool expectsReply);
    void OpenConnection();
    void WriteHttpUpgrade();
    void Read(void (TamblinClient::*onBytes)());
    void ReadHttpResponse();
    void Connected();
    void ReadFrames();
    void FrameReceived(Frame frame);
    void ArmRequestTimeout();
    void RetryOrFail(std::string_view reason);
    void Fail(std::string_view reason);
    void Reset();
    bool IsWriting() const;
    bool AwaitsNetwork() const;
    std::string_view HeldBytes() const { return {inputBuffer.get(), inputBufferOffset}; }

    const TransportSettings settings;
    int32_t sequenceNoGen = 0;

    // Shared by both threads.
    std::atomic<State> state = State::Idle;
    std::atomic<int32_t> lastSeqReceived = 0;
    std::atomic<bool> awaitsNetwork = false;
    std::mutex inputMutex;
    std::deque<Frame> inputQueue;
    /// The size of `inputQueue`, also when it is read without the lock.
    std::atomic<size_t> framesQueued = 0;

    // Owned by the I/O thread.
    handshake::HttpHeaders extraHeaders;
    std::unique_ptr<char[]> inputBuffer;
    size_t inputBufferOffset = 0;
    std::shared_ptr<TamblinConnection> connection;
    std::optional<std::string> session;
    /// The latest frames, encoded, whether sent, answered or neither.
    std::deque<std::string> outputQueue;
    int inFlightRequests = 0;
    /// Failures since the last accepted handshake.
    int retry = 0;
    /// Request time-outs since nothing was last in flight.
    int requestTimeouts = 0;

    IoThread thread;
    IoThread::Timer timer{thread};
};

}  // namespace vantel
