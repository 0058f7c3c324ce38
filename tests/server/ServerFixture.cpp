/*
 * Implements the test client and the fixture that runs a server on a manual clock. The client
 * numbers its requests, checks the numbers that come back and sorts frames into replies and
 * pushes; the fixture logs in, moves time and collects pushes on top of it. One request is in
 * flight at a time: Exchange reads until its reply arrives, and Drain then fetches whatever else
 * the server has sent.
 */
#include "tests/server/ServerFixture.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "messages/MessageCodeMap.h"
#include "net/transport/Handshake.h"

namespace server {

using vantel::MessageCodeMap;

// Throws with the text itself as the message, so a mistyped field name in a test shows up at once.
void ParseInto(WireMessage& message, const std::string& text) {
    if (!google::protobuf::TextFormat::ParseFromString(text, &message)) throw std::invalid_argument(text);
}

std::string HttpGet(uint16_t port, const std::string& target) {
    vantel::Peer socket = vantel::Peer::ConnectTo(port);
    socket.Write("GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    std::string response;
    // Reads until nothing more comes rather than going by a length, so the response ends where the
    // server stops sending.
    for (std::string more; !(more = socket.ReadSome()).empty();) response += more;
    return response;
}

TestClient::TestClient(uint16_t port) : port(port) {
    session = vantel::handshake::Outcome::Classify(Upgrade("")).session;
    if (session.empty()) throw std::runtime_error("the upgrade was not accepted");
}

std::string TestClient::Upgrade(const std::string& extraHeaders) {
    socket.emplace(vantel::Peer::ConnectTo(port));
    socket->Write("GET / HTTP/1.1\r\nhost: localhost\r\nconnection: upgrade\r\nupgrade: tamblin\r\n" + extraHeaders +
                  "\r\n");
    return socket->ReadRequest();
}

std::string TestClient::Resume(int lastSeqReceived) {
    // Sets the count back to what the test claims to have received, so that Read expects the
    // frames after it.
    lastSeq = lastSeqReceived;
    return Upgrade(fmt::format("tamblin-session: {}\r\ntamblin-last-seq-received: {}\r\n", session, lastSeq));
}

vantel::Frame TestClient::Send(const WireMessage& request) {
    ++sent;
    // The request number is one ahead of the sequence number: the first request goes out as 1 and
    // 2. Read relies on this when it expects a reply to carry `sent + 1`.
    const vantel::Frame frame{MessageCodeMap::GetCode(request), sent, sent + 1, request.SerializeAsString()};
    socket->Write(frame);
    return frame;
}

std::unique_ptr<WireMessage> TestClient::Read() {
    const std::optional<vantel::Frame> frame = socket->ReadFrame();
    if (!frame) throw std::runtime_error("the connection has ended");
    // Frames have to arrive without a gap or a repeat; the count moves on for pushes and replies
    // alike.
    EXPECT_EQ(frame->sequenceNo, ++lastSeq);
    std::unique_ptr<WireMessage> message = MessageCodeMap::Decode(frame->code, frame->payload);
    // Request number 0 marks a push. It is stored for Take, and null tells Exchange to read on.
    if (frame->requestNo == 0) {
        pushes.push_back(std::move(message));
        return nullptr;
    }
    EXPECT_EQ(frame->requestNo, sent + 1);
    return message;
}

std::unique_ptr<WireMessage> TestClient::Exchange(const WireMessage& request) {
    Send(request);
    std::unique_ptr<WireMessage> reply;
    while (!reply) reply = Read();
    return reply;
}

ServerTest::ServerTest() : options(ServerOptions::ForAssets(engine::EngineConfig::InstalledAssetRoots().front())) {
    options.dataDir = folder.Path() / "accounts";
    options.seed = 7;
    options.keepsTime = false;
    content = vantel::ContentModel::Parse(engine::Resources::ReadFile(options.contentFile));
    // Comes last, because the server is built from the options set above.
    StartServer();
}

void ServerTest::StartServer() {
    // Replaces a running server: emplace destroys the old one before it builds the new one on the
    // same options and clock.
    server.emplace(options, clock);
}

LoginReply ServerTest::LogIn() {
    // A new client also starts with no pushes and with its numbers at the beginning.
    client.emplace(server->Port());
    LoginRequest request;
    request.set_auth_id(authId);
    LoginReply reply = Ask<LoginReply>(request);
    // Kept for the next login, which thereby returns to the same account.
    authId = reply.auth_id();
    return reply;
}

LoginReply ServerTest::LogInAdvanced() {
    // Given before the login, so that the reply already describes the advanced account.
    server->Command("advanced");
    return LogIn();
}

void ServerTest::Pass(std::chrono::seconds time) {
    // Spans of up to five minutes go second by second, with due work run after each, so that work
    // which schedules more work gets its turn in time. Longer spans skip the loop and are taken in
    // one jump.
    for (; time > 0s && time <= 5min; time -= 1s) {
        clock.Advance(1s);
        server->RunDue();
    }
    clock.Advance(time);
    server->RunDue();
}

// Compares sequence numbers, so it stops at the last frame sent and does not wait for one that may
// never come.
void ServerTest::Drain() {
    while (client->lastSeq < server->LastSeqSent()) EXPECT_EQ(client->Read(), nullptr) << "a reply to no request";
}

std::vector<std::string> ServerTest::PushTypes() {
    Drain();
    std::vector<std::string> types;
    for (const auto& push : client->pushes) types.push_back(push->GetTypeName());
    return types;
}

void ServerTest::ComeThroughTheIntro() {
    Ask<AcceptPrivacyPolicyReply>(AcceptPrivacyPolicyRequest());
    Ask<TimeElapsedSampleInfoReply>(Make<TimeElapsedSampleInfoRequest>("type: 'GAME_LOADED_FIRST_TIME_MAIN_WINDOW'"));
}

void ServerTest::ForgetPushes() {
    // Reads first, as a push already sent but still unread would otherwise turn up after the
    // clearing.
    Drain();
    client->pushes.clear();
}

MinigameResultSubmitReply ServerTest::Hunt(const std::string& result) {
    Ask<BeginHuntReply>(BeginHuntRequest());
    return Ask<MinigameResultSubmitReply>(Make<MinigameResultSubmitRequest>(result));
}

void ServerTest::Claim(const GrantedItemPackInfo& pack) {
    ClaimGrantedItemPackRequest request;
    request.set_id(pack.id());
    Ask<ClaimGrantedItemPackReply>(request);
}

}  // namespace server
