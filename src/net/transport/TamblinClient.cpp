/*
 * Carries one session over successive connections. Start posts the first attempt; OpenConnection,
 * WriteHttpUpgrade, ReadHttpResponse and Connected then lead to the ReadFrames loop. A failure
 * goes either to RetryOrFail, which starts over after a pause, or to Fail, which ends in
 * State::Error. Callers hand over work as posted jobs and get frames back through the locked input
 * queue. One timer serves the handshake, the request time-out and the pause before a retry in
 * turn, so arming it for one replaces the other.
 */
#include "net/transport/TamblinClient.h"

#include <cstring>

#include "engine/base/Log.h"
#include "net/transport/FrameCodec.h"
#include "net/transport/TamblinConnection.h"

namespace vantel {
namespace {

// Runs in the initializer of the first member, so a missing host throws before the thread exists.
TransportSettings Checked(TransportSettings settings) {
    if (settings.host.empty()) throw std::invalid_argument("host");
    return settings;
}

}  // namespace

TamblinClient::TamblinClient(TransportSettings settings, const engine::Clock& clock)
    : settings(Checked(std::move(settings))),
      inputBuffer(std::make_unique_for_overwrite<char[]>(FrameCodec::maxLength)),
      thread(clock, [this] { awaitsNetwork = AwaitsNetwork(); }) {}

TamblinClient::~TamblinClient() {
    Dispose();
}

void TamblinClient::Start() {
    State expected = State::Idle;
    // Fails after Dispose too, since that leaves State::Error.
    if (!state.compare_exchange_strong(expected, State::Connecting)) {
        throw std::invalid_argument("the client has been started before");
    }
    // The capture calls GetExtraHeaders on the caller's thread; just the copy crosses over to the
    // I/O thread.
    thread.Post([this, headers = GetExtraHeaders()] {
        extraHeaders = headers;
        OpenConnection();
    });
}

void TamblinClient::SendRequest(int32_t code, int32_t requestNo, std::string payload) {
    // Encoded here, so that an oversized payload fails its sender and takes no sequence number.
    std::string bytes = FrameCodec::Encode({code, sequenceNoGen + 1, requestNo, std::move(payload)});
    ++sequenceNoGen;
    // After a failure the frame still takes its number but is dropped.
    if (state == State::Error) return;
    thread.Post(
        [this, bytes = std::move(bytes), requestNo]() mutable { WriteFrame(std::move(bytes), requestNo != 0); });
}

void TamblinClient::SendNotification(int32_t code, std::string payload) {
    SendRequest(code, 0, std::move(payload));
}

std::optional<Frame> TamblinClient::PollNextFrame() {
    // Asked far more often than a frame comes: mostly without the lock, which the reader then finds free.
    if (framesQueued.load(std::memory_order_acquire) == 0) return std::nullopt;
    // Needs a single polling thread: a second one could empty the queue between the check above
    // and this lock, and front() would have no element.
    const std::scoped_lock lock(inputMutex);
    Frame frame = std::move(inputQueue.front());
    inputQueue.pop_front();
    framesQueued.fetch_sub(1, std::memory_order_relaxed);
    return frame;
}

void TamblinClient::Dispose() {
    // Jobs already posted still run, so frames sent just before Dispose reach the connection if it
    // is up. After the join no I/O thread is left, which is why Reset may be called from here.
    thread.Stop([this] { return !IsWriting(); }, flushLimit);
    Reset();
    state = State::Error;
}

bool TamblinClient::IsBusy() const {
    // HasJobs is asked first: the thread updates awaitsNetwork before it reports a job as done, so
    // whoever finds no job also finds the flag that the job led to.
    return state != State::Error && (thread.HasJobs() || awaitsNetwork);
}

void TamblinClient::WriteFrame(std::string bytes, bool expectsReply) {
    if (state == State::Error) return;
    // Counted even without a connection, because the frame waits in outputQueue and goes out once
    // Connected runs.
    if (expectsReply) ++inFlightRequests;
    if (state == State::Connected) {
        connection->Send(bytes);
        ArmRequestTimeout();
    }
    outputQueue.push_back(std::move(bytes));
    // With an outputBufferSize of 2 the third frame pushes out the first, which a later connection
    // then does not resend.
    if (outputQueue.size() > settings.outputBufferSize) outputQueue.pop_front();
}

void TamblinClient::OpenConnection() {
    connection = std::make_shared<TamblinConnection>(thread, settings);
    connection->BeginConnect(
        [this](const std::optional<std::string>& failure) { failure ? RetryOrFail(*failure) : WriteHttpUpgrade(); });
}

void TamblinClient::WriteHttpUpgrade() {
    handshake::HttpRequest request("GET", settings.path);
    request.SetHeader("host", settings.host);
    request.SetHeader("connection", "upgrade");
    request.SetHeader("upgrade", handshake::protocol);
    // Absent on the first handshake; afterwards the server learns which session to resume and the
    // last frame that arrived here.
    if (session) {
        request.SetHeader(handshake::sessionHeader, *session);
        request.SetHeader(handshake::lastSeqHeader, std::to_string(lastSeqReceived));
    }
    // Set last, so an extra header replaces one of the same name from above.
    for (const auto& [name, value] : extraHeaders) request.SetHeader(name, value);

    // Armed once for the whole response: the reads that follow do not extend it.
    timer.Arm(httpTimeout, [this] { RetryOrFail("handshake timeout"); });
    connection->Send(request.FormatString());
    Read(&TamblinClient::ReadHttpResponse);
}

void TamblinClient::Read(void (TamblinClient::*onBytes)()) {
    // New bytes go behind those already held. The room must not be empty, since a read of 0 bytes
    // counts as the end of the stream. ReadHttpResponse gives up on a full buffer, and in
    // ReadFrames a full buffer holds at least one whole frame, as no frame is longer than
    // maxLength.
    const auto room = std::span(inputBuffer.get(), FrameCodec::maxLength).subspan(inputBufferOffset);
    connection->BeginRead(room, [this, onBytes](size_t count) {
        if (count == 0) return RetryOrFail("the stream ended");
        inputBufferOffset += count;
        (this->*onBytes)();
    });
}

void TamblinClient::ReadHttpResponse() {
    if (inputBufferOffset == FrameCodec::maxLength) return RetryOrFail("endless handshake response");

    using enum handshake::Outcome::Kind;
    const auto outcome = handshake::Outcome::Classify(HeldBytes());
    switch (outcome.kind) {
        case Incomplete: return Read(&TamblinClient::ReadHttpResponse);
        case Malformed: return RetryOrFail("malformed handshake response");
        case Rejected: return Fail("the server rejected the handshake");
        case Ignored: return;  // the handshake time-out ends the attempt
        case Accepted:
            // The first handshake accepts any id. Later a different one means that the numbering
            // of frames no longer continues, so a retry would not help.
            if (session && session != outcome.session) return Fail("the server has lost the session");
            session = outcome.session;
            return Connected();
    }
}

void TamblinClient::Connected() {
    timer.Disarm();
    // An accepted response ends at its blank line, so no byte of a frame is lost here.
    inputBufferOffset = 0;
    retry = 0;
    state = State::Connected;
    // Resends the whole queue, answered frames included, in the order of their sequence numbers.
    for (const std::string& bytes : outputQueue) connection->Send(bytes);
    ArmRequestTimeout();
    Read(&TamblinClient::ReadFrames);
}

void TamblinClient::ReadFrames() {
    std::string_view rest = HeldBytes();
    try {
        for (size_t read = 0; auto frame = FrameCodec::Decode(rest, read); rest.remove_prefix(read)) {
            FrameReceived(std::move(*frame));
            // FrameReceived may have called Fail, which drops the connection that the next Read
            // would use.
            if (state == State::Error) return;
        }
    } catch (const ProtocolError& error) {
        // No retry: the server would only send the same bytes again.
        return Fail(error.what());
    }
    // Moves an incomplete frame to the front; the ranges may overlap. Of a 12-byte frame followed
    // by 5 bytes, the 5 remain and the next read starts at offset 5.
    if (rest.size() < inputBufferOffset) std::memmove(inputBuffer.get(), rest.data(), rest.size());
    inputBufferOffset = rest.size();
    Read(&TamblinClient::ReadFrames);
}

void TamblinClient::FrameReceived(Frame frame) {
    const int32_t sequenceNo = frame.sequenceNo;
    if (frame.requestNo != 0) --inFlightRequests;
    {
        const std::scoped_lock lock(inputMutex);
        inputQueue.push_back(std::move(frame));
        // Pairs with the acquire in PollNextFrame: whoever sees the count finds the frame in the
        // queue.
        framesQueued.fetch_add(1, std::memory_order_release);
    }
    lastSeqReceived = sequenceNo;

    if (inFlightRequests < 0) return Fail("more replies than requests");
    // A reply that leaves others in flight does not move the deadline; sending a frame does,
    // through ArmRequestTimeout.
    if (inFlightRequests == 0) {
        timer.Disarm();
        requestTimeouts = 0;
    }
}

void TamblinClient::ArmRequestTimeout() {
    if (inFlightRequests == 0) return;
    timer.Arm(requestTimeout, [this] {
        // Each accepted handshake clears `retry`, which alone would let an unanswered request loop for ever.
        ++requestTimeouts > maxRetries ? Fail("a request is never answered") : RetryOrFail("request timeout");
    });
}

void TamblinClient::RetryOrFail(std::string_view reason) {
    // The first failure in a row waits 1 s, the tenth 10 s, and the eleventh is final.
    if (++retry > maxRetries) return Fail(reason);
    engine::Log::Message("Reconnecting in {} s: {}", (retry * retrySleep).count(), reason);
    // Before Arm, because Reset disarms the same timer.
    Reset();
    timer.Arm(retry * retrySleep, [this] { OpenConnection(); });
    state = State::Connecting;
}

void TamblinClient::Fail(std::string_view reason) {
    engine::Log::Warning("Giving up the connection: {}", reason);
    Reset();
    outputQueue.clear();
    state = State::Error;
}

// Leaves session, lastSeqReceived, outputQueue and inFlightRequests alone, since the next
// connection resumes from them.
void TamblinClient::Reset() {
    timer.Disarm();
    if (connection) connection->Dispose();
    connection.reset();
    inputBufferOffset = 0;
}

bool TamblinClient::IsWriting() const {
    return connection && connection->IsWriting();
}

bool TamblinClient::AwaitsNetwork() const {
    // False during the pause before a retry, when there is no connection.
    return connection && (state == State::Connecting || inFlightRequests > 0 || IsWriting());
}

}  // namespace vantel
