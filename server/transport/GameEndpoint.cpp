/*
 * Carries the game's messages over connections that may break, without losing or repeating any
 * that can still be resumed. A Connection reads the HTTP upgrade, opens or finds a Session, and
 * from then on feeds it decoded frames. The Session numbers and keeps what it sends, so that a
 * later connection can replay what the client missed. Tick removes the sessions that are over and
 * lets the game do its due work for the connected ones.
 */
#include "server/transport/GameEndpoint.h"

#include <charconv>
#include <deque>

#include <fmt/format.h>

#include "messages/MessageCodeMap.h"
#include "net/transport/FrameCodec.h"
#include "net/transport/Handshake.h"
#include "server/game/GameService.h"
#include "server/storage/Secrets.h"
#include "server/transport/HttpHead.h"

namespace server {

namespace {

namespace handshake = vantel::handshake;
using vantel::FrameCodec;
using vantel::MessageCodeMap;

/// Well beyond the minute or two for which a client keeps trying.
constexpr std::chrono::minutes sessionPatience{5};
/// The client acknowledges frames only when it reconnects, so the latest ones are always kept.
constexpr size_t framesKept = 256;

}  // namespace

/// One run of a client, over any number of connections.
class GameEndpoint::Session final : public Peer {
public:
    Session(GameEndpoint& endpoint, std::string id) : endpoint(endpoint), id(std::move(id)) {}
    // The map and the connection share ownership, so the game is told of the departure when the
    // last of them lets go.
    ~Session() override { endpoint.game.Leave(*this); }

    const std::string& Id() const { return id; }
    // A link alone is not enough: until the client's first frame on it, nothing may be written.
    bool IsConnected() const { return link && flowing; }
    bool IsOver() const { return ended || (!link && endpoint.clock.Elapsed() - detachedAt > sessionPatience); }

    bool CanResumeAfter(int32_t sequenceNo) const {
        // The client must not claim more than was sent, nor lack a frame already discarded. With
        // lastSent 10 and four frames kept, 7 to 10, it can resume after any number from 6 to 10.
        return !IsOver() && sequenceNo <= lastSent && sequenceNo >= lastSent - std::ssize(sent);
    }

    /// Takes over from any earlier connection. The client has every frame up to `sequenceNo`.
    void Attach(Link& connection, int32_t sequenceNo) {
        Disconnect();
        link = &connection;
        // Drops what the client already has: with lastSent 10 and sequenceNo 8, the last two
        // frames stay. CanResumeAfter must have approved the number, or the iterator would leave
        // the deque. A new session passes 0 with nothing sent.
        sent.erase(sent.begin(), sent.end() - (lastSent - sequenceNo));
        Publish();
    }

    void Detach() {
        link = nullptr;
        // The next connection has to wait for the client's first frame again.
        flowing = false;
        detachedAt = endpoint.clock.Elapsed();
        Publish();
    }

    void Receive(const vantel::Frame& frame) {
        // The client drops whatever arrives together with the upgrade response, so we wait until it has spoken.
        if (!std::exchange(flowing, true)) {
            // Replays the kept frames in their order, before the frame just received is handled
            // and can add replies.
            for (const std::string& bytes : sent) Write(bytes);
            Publish();
        }
        // A client that reconnects may send frames again. Their numbers rise from 1, so one at or
        // below the last seen has been dealt with and must not be handled twice.
        if (frame.sequenceNo <= lastReceived) return;
        lastReceived = frame.sequenceNo;
        const auto request = MessageCodeMap::Decode(frame.code, frame.payload);
        // A frame with request number 0 asks for no reply; it is decoded and counted but not
        // passed to the game.
        if (frame.requestNo != 0) endpoint.game.Handle(*this, *request, frame.requestNo);
    }

    void Send(std::span<const Outgoing> messages) override {
        // A batch longer than framesKept pushes its own first frames out of `sent`, so the ones to
        // write are held separately.
        std::vector<std::string> frames;
        for (const auto& [message, requestNo] : messages) {
            const int code = MessageCodeMap::GetCode(message);
            frames.push_back(FrameCodec::Encode({code, ++lastSent, requestNo, message.SerializeAsString()}));
            sent.push_back(frames.back());
            if (sent.size() > framesKept) sent.pop_front();
        }
        // Published before the first write, so the number already covers any frame the client can
        // have received.
        Publish();
        for (const std::string& bytes : frames) Write(bytes);
    }

    void Disconnect() override {
        if (link) link->Close();
    }

    void End() override {
        ended = true;
        Disconnect();
    }

private:
    void Write(const std::string& bytes) {
        // Frames written while there is no flowing link are not lost; they wait in `sent` for
        // Receive to replay them.
        if (IsConnected()) link->Send(bytes);
    }

    void Publish() {
        // The endpoint reports one session's number, that of the newest, so older sessions leave
        // it alone. It reads 0 while that session has no link.
        if (endpoint.newestSession == id) endpoint.lastSeqSent = link ? lastSent : 0;
    }

    GameEndpoint& endpoint;
    const std::string id;
    Link* link = nullptr;
    bool flowing = false;
    bool ended = false;
    engine::Duration detachedAt{};
    int32_t lastReceived = 0;
    int32_t lastSent = 0;
    /// The encoded frames up to `lastSent`.
    std::deque<std::string> sent;
};

class GameEndpoint::Connection final : public LinkHandler {
public:
    Connection(GameEndpoint& endpoint, Link& link) : endpoint(endpoint), link(link) {}

    void OnBytes(std::string_view bytes) override {
        received += bytes;
        if (!session) {
            // Bytes that follow the head stay in `received` and are read as frames below.
            if (const std::optional<HttpHead> request = HttpHead::Take(received)) Upgrade(*request);
        }
        // A request can close this very connection.
        while (const std::shared_ptr<Session> current = session) {
            try {
                size_t size = 0;
                const std::optional<vantel::Frame> frame = FrameCodec::Decode(received, size);
                // True when the bytes left are the beginning of a frame whose rest has yet to
                // come; false once nothing is left over.
                link.HoldsPart(!frame && !received.empty());
                if (!frame) return;
                received.erase(0, size);
                current->Receive(*frame);
            } catch (...) {
                // Were it resumed, the client would only send the broken frame again.
                current->End();
                throw;
            }
        }
    }

    void OnClosed() override {
        // Cleared before Detach runs, so that a second call finds no session to detach.
        if (session) std::exchange(session, nullptr)->Detach();
    }

private:
    void Upgrade(const HttpHead& request) {
        int32_t lastSeq = 0;
        const bool isUpgrade = request.method == "GET" && request.Header("upgrade") == handshake::protocol;
        // A request naming a session that cannot be resumed is rejected rather than given a fresh
        // one, so the client learns that its old state is gone.
        if (isUpgrade) session = request.Header(handshake::sessionHeader).empty() ? Open() : Find(request, lastSeq);
        if (!session) {
            link.Send(fmt::format("{}\r\ncontent-length: 0{}", handshake::rejectedLine, handshake::blankLine));
            return link.Finish();
        }
        // Must follow Open directly: a session without a link has a detachedAt of zero and would
        // count as over once the clock has passed sessionPatience. Nothing is written here, as the
        // session waits for the client to speak.
        session->Attach(link, lastSeq);
        link.KeepOpen();
        link.Send(fmt::format("{}\r\nconnection: upgrade\r\nupgrade: {}\r\n{}: {}{}", handshake::acceptedLine,
                              handshake::protocol, handshake::sessionHeader, session->Id(), handshake::blankLine));
    }

    std::shared_ptr<Session> Open() {
        // Made the newest before it is attached, so that the Publish in Attach already reports
        // this session.
        const std::string id = endpoint.newestSession = NewSecret();
        return endpoint.sessions[id] = std::make_shared<Session>(endpoint, id);
    }

    std::shared_ptr<Session> Find(const HttpHead& request, int32_t& lastSeq) const {
        const auto found = endpoint.sessions.find(request.Header(handshake::sessionHeader));
        const std::string number = request.Header(handshake::lastSeqHeader);
        // A missing or unreadable number fails here and so rejects the resumption, rather than
        // counting as 0.
        const bool readable = std::from_chars(number.data(), number.data() + number.size(), lastSeq).ec == std::errc();
        if (found == endpoint.sessions.end() || !readable || !found->second->CanResumeAfter(lastSeq)) return nullptr;
        return found->second;
    }

    GameEndpoint& endpoint;
    Link& link;
    std::shared_ptr<Session> session;
    std::string received;
};

GameEndpoint::GameEndpoint(GameService& game, const engine::Clock& clock) : game(game), clock(clock) {}

GameEndpoint::~GameEndpoint() = default;

std::unique_ptr<LinkHandler> GameEndpoint::Accept(Link& link) {
    return std::make_unique<Connection>(*this, link);
}

int GameEndpoint::ConnectedSessions() const {
    return static_cast<int>(
        std::ranges::count_if(sessions, [](const auto& entry) { return entry.second->IsConnected(); }));
}

void GameEndpoint::Tick() {
    // Done first, so that the game is not asked to run anything for a session that has ended.
    // Erasing drops the map's share, and a connection still open keeps its own until it closes.
    std::erase_if(sessions, [](const auto& entry) { return entry.second->IsOver(); });
    for (const auto& [id, session] : sessions) {
        if (session->IsConnected()) game.RunDue(*session);
    }
}

}  // namespace server
