/*
 * Exercises the server over real connections: message frames, resumed sessions, limits on time and
 * connections, content over HTTP, TLS and refused starts. Tests that need special options set them
 * first and then start the server. Most check at the end that the fixture's own client is still
 * served, or what a later login reports. The last test runs the server as a separate program,
 * because it has to be killed in the middle of its work.
 */
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "core/content/json/Json.h"
#include "engine/assets/Resources.h"
#include "messages/MessageCodeMap.h"
#include "net/transport/FrameCodec.h"
#include "net/transport/Handshake.h"
#include "net/transport/TamblinClient.h"
#include "tests/net/Identity.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using namespace testing;
using vantel::MessageCodeMap;

// Resume hands back the raw response, which the tests compare with this text byte for byte.
constexpr const char* rejection = "HTTP/1.1 400 Bad Request\r\ncontent-length: 0\r\n\r\n";

TEST_F(ServerTest, AnswersEveryRequestExactlyOnce) {
    options.debug = true;
    StartServer();
    client.emplace(server->Port());
    EXPECT_TRUE(IsRefused(Ping())) << "before the login";
    Ask<LoginReply>(LoginRequest());

    int requests = 0;
    for (int code = 0; code < MessageCodeMap::Schema().message_type_count(); ++code) {
        // An empty body decodes to a message with default fields, so each type in the schema can
        // be sent without building it by hand.
        const auto message = MessageCodeMap::Decode(code, "");
        const std::string type = message->GetTypeName();
        const bool isRequest = type.ends_with("Request") || type == "Ping";
        const auto reply = client->Exchange(*message);
        const auto* error = dynamic_cast<const ServerError*>(reply.get());
        // A request may well be refused for its empty fields. Only the particular error "is no
        // request" must appear, and exactly for the types that aren't requests.
        EXPECT_EQ(error && error->error().ends_with("is no request"), !isRequest) << type;
        requests += isRequest;
    }
    // Pins the number of request types, so adding or removing one means changing it here.
    EXPECT_EQ(requests, 62);
    ForgetPushes();
}

TEST_F(ServerTest, ResumesWithoutApplyingOrAnsweringTwice) {
    const int coins = LogInAdvanced().soft_currency();
    ForgetPushes();
    // Noted before the purchase, so that resuming from it tells the server that the reply never
    // arrived.
    const int seen = client->lastSeq;
    const vantel::Frame purchase = client->Send(Make<PurchaseShopItemRequest>("id: 'buff_sonar' amount: 1"));
    ASSERT_NE(client->Read(), nullptr);
    server->Command("drop");
    // Sent while the client is cut off; it must still arrive, once, after the session has resumed.
    server->Command("notice content");

    // The reply counts as lost. The response must come alone, or the client would not recognise it.
    EXPECT_EQ(vantel::handshake::Outcome::Classify(client->Resume(seen)).session, client->session);
    // The same frame with the same numbers. The server must answer it again without a second
    // purchase, which is why the coins drop by 100 and not by 200 at the end.
    client->socket->Write(purchase);
    EXPECT_EQ(client->Read()->GetTypeName(), "PurchaseShopItemReply");
    Ask<Pong>(Ping());
    EXPECT_EQ(Take<NewModelAvailableNotice>().size(), 1);
    EXPECT_EQ(LogIn().soft_currency(), coins - 100);
}

TEST_F(ServerTest, RejectsSessionsThatItCannotResume) {
    LogIn();
    EXPECT_EQ(client->Resume(1000), rejection) << "frames that were never sent";
    client->session = "unknown";
    EXPECT_EQ(client->Resume(0), rejection);

    LogIn();
    // Keeps the first session's name and position, while the next login opens a second session on
    // the same account.
    TestClient ousted = std::move(*client);
    LogIn();
    EXPECT_EQ(ousted.Resume(ousted.lastSeq), rejection) << "the account has logged in elsewhere";

    server->Command("drop");
    // Longer than the server keeps a dropped session.
    Pass(10min);
    EXPECT_EQ(client->Resume(client->lastSeq), rejection) << "too late";
}

TEST_F(ServerTest, BrokenInputClosesOnlyItsOwnConnection) {
    LogIn();
    // These come from clients that have completed the upgrade: zeros instead of a frame, a frame
    // with the code 4000, and one whose body doesn't parse.
    for (const std::string& bytes : {std::string(12, '\0'), vantel::FrameCodec::Encode({4000, 1, 2, ""}),
                                     vantel::FrameCodec::Encode({0, 1, 2, "\x0a\x7f"})}) {
        TestClient broken(server->Port());
        broken.socket->Write(bytes);
        // An empty read means that the server has closed the connection.
        EXPECT_EQ(broken.socket->ReadSome(), "");
        EXPECT_EQ(broken.Resume(0), rejection);
    }
    // These strangers never complete the upgrade. One sends nonsense that ends like a request
    // head, the other a head of more than 100,000 bytes that never ends.
    for (const std::string& bytes : {std::string("\x16\x03 nonsense\r\n\r\n"), "GET /" + std::string(100000, 'a')}) {
        vantel::Peer stranger = vantel::Peer::ConnectTo(server->Port());
        stranger.Write(bytes);
        EXPECT_EQ(stranger.ReadSome(), "");
    }
    Ask<Pong>(Ping());
}

/// Whether the server has closed the connection, waiting at most `patience` for it.
bool IsClosedWithin(const vantel::Peer& peer, std::chrono::milliseconds patience) {
    // A closed connection also counts as readable, so poll wakes for it as it does for data.
    pollfd watched{.fd = peer.Descriptor(), .events = POLLIN};
    if (poll(&watched, 1, static_cast<int>(patience.count())) <= 0) return false;
    char byte = 0;
    // Zero bytes mean an orderly end, and a negative result an error such as a reset. If data had
    // arrived, one byte of it is consumed and the answer is false.
    return recv(peer.Descriptor(), &byte, 1, MSG_DONTWAIT) <= 0;
}

TEST_F(ServerTest, AFrameThatHasBegunMustArriveWholeInTime) {
    options.limits.frameDeadline = 400ms;
    StartServer();
    LogIn();
    // The request number is one above the sequence number, so the replies to ping(1) and ping(2)
    // carry 2 and 3.
    const auto ping = [](int sequenceNo) {
        return vantel::FrameCodec::Encode({MessageCodeMap::GetCode<Ping>(), sequenceNo, sequenceNo + 1, ""});
    };

    // A frame in two pieces within the deadline is answered, and so is the next one after a pause longer than it.
    TestClient slow(server->Port());
    slow.socket->Write(ping(1).substr(0, 5));
    std::this_thread::sleep_for(100ms);
    slow.socket->Write(ping(1).substr(5));
    EXPECT_EQ(slow.socket->ReadFrame().value_or(vantel::Frame()).requestNo, 2);
    // Longer than the deadline of 400 ms, which must not run between frames.
    std::this_thread::sleep_for(600ms);
    slow.socket->Write(ping(2));
    EXPECT_EQ(slow.socket->ReadFrame().value_or(vantel::Frame()).requestNo, 3);

    // One that claims 100,000 bytes and sends one, and one that keeps trickling: both are cut off at the deadline.
    std::string header(vantel::FrameCodec::fixedLength, '\0');
    // Size and code share one number: the code takes the low 12 bits and the size the bits above
    // them.
    vantel::FrameCodec::PutBytes(header, 0, 100'000 << 12 | MessageCodeMap::GetCode<Ping>());
    TestClient stalled(server->Port());
    stalled.socket->Write(header + "x");
    TestClient trickling(server->Port());
    trickling.socket->Write(header);
    const auto start = std::chrono::steady_clock::now();
    bool isCut = false;
    // Forty bytes at 50 ms each would take 2 seconds, well past the deadline. If each byte renewed
    // the deadline, the loop would run out with the connection still open.
    for (int byte = 0; byte < 40 && !isCut; ++byte) {
        trickling.socket->Write("x");
        isCut = IsClosedWithin(*trickling.socket, 50ms);
    }
    EXPECT_TRUE(isCut) << "a byte every 50 ms keeps the frame held";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_TRUE(IsClosedWithin(*stalled.socket, 1s));
    // One entry each for the stalled and the trickling connection, and none for the slow one.
    EXPECT_EQ(log.Count("did not arrive whole in time"), 2);
    Ask<Pong>(Ping());
}

TEST_F(ServerTest, HoldsNoMoreConnectionsThanItsCap) {
    options.limits.maxConnections = 3;
    StartServer();
    LogIn();
    std::vector<TestClient> others;
    // Together with the fixture's client these two reach the cap of 3.
    for (int more = 0; more < 2; ++more) others.emplace_back(server->Port());
    // Beyond the cap a connection is closed at once, upgraded or not, and the ones held go on.
    vantel::Peer refused = vantel::Peer::ConnectTo(server->Port());
    EXPECT_TRUE(IsClosedWithin(refused, 2s));
    EXPECT_THROW(TestClient{server->Port()}, std::runtime_error);
    Ask<Pong>(Ping());

    // A connection that ends makes room for another.
    others.pop_back();
    // The server may notice the closed connection a moment later, so connecting is tried until it
    // succeeds.
    EXPECT_TRUE(vantel::Eventually([&] {
        try {
            others.emplace_back(server->Port());
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }));
    EXPECT_EQ(log.Count("refuses connections beyond 3"), 1) << "once for the whole flood";
}

TEST_F(ServerTest, ServesContentAndTextsButNoOtherFile) {
    const auto body = [&](const std::string& target) {
        const std::string response = HttpGet(server->HttpPort(), target);
        // The text starts at the blank line that ends the head; a JSON parser skips line breaks as
        // white space. A response without that line makes substr throw.
        return vantel::ParseJson(response.substr(response.find("\r\n\r\n")));
    };
    const vantel::Json model = body("/content/model?model=" + LogIn().model_hash() + "&patch=");
    EXPECT_EQ(model.at("animals").begin().key(), elk);
    EXPECT_FALSE(model.contains("server"));
    EXPECT_EQ(body("/content/lingrove?lang=de&hash=1").at("animal_sus_scrofa"), "Wildschwein");

    for (const char* target :
         {"/", "/content/lingrove?lang=fr", "/content/lingrove?lang=../texts/en", "/content/lingrove"}) {
        EXPECT_THAT(HttpGet(server->HttpPort(), target), StartsWith("HTTP/1.1 404")) << target;
    }
}

TEST_F(ServerTest, SpeaksTlsToTheRealTransport) {
    // The client connects to an address instead of a name, so the certificate has to list that
    // address.
    const vantel::Identity identity("server", nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    options.certificateFile = options.keyFile = folder.Path() / "server.pem";
    {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(options.keyFile.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), identity.certificate.get());
        PEM_write_bio_PrivateKey(file.get(), identity.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }
    StartServer();
    // OpenSSL takes its trusted certificates from this variable. The pin alone doesn't replace the
    // check of the chain, so it is set before the transport starts.
    setenv("SSL_CERT_FILE", options.certificateFile.c_str(), 1);
    vantel::TamblinClient transport(
        {.host = "127.0.0.1", .port = server->Port(), .encrypted = true, .certificatePins = {identity.Pin()}}, clock);
    transport.Start();
    transport.SendRequest(MessageCodeMap::GetCode<LoginRequest>(), 2, "");

    std::optional<vantel::Frame> reply;
    EXPECT_TRUE(vantel::Eventually([&] { return (reply = transport.PollNextFrame()).has_value(); }));
    EXPECT_EQ(reply.value_or(vantel::Frame()).code, MessageCodeMap::GetCode<LoginReply>());
    EXPECT_THAT(server->HttpUrl(), StartsWith("https://127.0.0.1:"));
    // The environment belongs to the whole process and would otherwise reach later tests.
    unsetenv("SSL_CERT_FILE");
}

TEST_F(ServerTest, SaysInOneSentenceWhyItCannotStart) {
    const auto refusal = [&](const std::function<void(ServerOptions&)>& spoil) -> std::string {
        ServerOptions spoiled = options;
        // The running server holds the folder in `options`, so a copy that kept it would fail on
        // the lock before reaching the fault under test. The first case puts it back for that very
        // reason.
        spoiled.dataDir.clear();
        spoil(spoiled);
        try {
            const LocalServer second(spoiled, clock);
            return "it started";
        } catch (const std::exception& failure) {
            return failure.what();
        }
    };
    vantel::Json model = vantel::ParseJson(engine::Resources::ReadFile(options.contentFile));
    model["boosters"]["free"]["staticPool"] = {"dodo"};

    EXPECT_THAT(refusal([&](auto& o) { o.dataDir = options.dataDir; }), HasSubstr("locked"));
    EXPECT_THAT(refusal([&](auto& o) { o.port = server->Port(); }), HasSubstr("Address already in use"));
    EXPECT_THAT(refusal([&](auto& o) { o.contentFile = folder.Write("cut.json", "{\"a\":"); }), HasSubstr("cut.json"));
    EXPECT_THAT(refusal([&](auto& o) { o.contentFile = folder.Write("model.json", model.dump()); }),
                EndsWith("the booster \"free\" names the unknown \"dodo\"."));
    EXPECT_THAT(refusal([&](auto& o) { o.certificateFile = o.keyFile = "missing.pem"; }), HasSubstr("missing.pem"));
    EXPECT_THAT(refusal([&](auto& o) { o.minigame = "nope"; }),
                HasSubstr("no minigame \"nope\": the content has follow, pendulum, shake, balance, manual_multi."));
}

/// The program vantel-server, which is killed at the end.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir) {
        std::array<int, 2> output{};
        EXPECT_EQ(pipe(output.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // The server program is looked for next to the test's own executable.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vantel-server");
        // Port 0 lets the system pick free ports, so the real one has to be read from the
        // greeting.
        const char* arguments[] = {program.c_str(), "--port",        "0",    "--http-port", "0", "--debug",
                                   "--data-dir",    dataDir.c_str(), nullptr};
        if (posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        posix_spawn_file_actions_destroy(&actions);
        // With this end still open here, reading the greeting would wait forever if the program
        // died before printing it.
        close(output[1]);
        const std::unique_ptr<FILE, decltype(&fclose)> greeting(fdopen(output[0], "r"), fclose);
        // Blocks until the program has printed its port, so the object is ready for clients once
        // constructed.
        EXPECT_EQ(fscanf(greeting.get(), "Serving the game on port %hu", &port), 1);
    }

    ~ServerProcess() {
        // Harmless after an earlier Kill: the process id stays reserved until waitpid collects it.
        Kill();
        waitpid(id, nullptr, 0);
    }

    // SIGKILL can't be caught, so the program gets no chance to save anything on its way out.
    void Kill() const { kill(id, SIGKILL); }

    uint16_t port = 0;

private:
    pid_t id = 0;
};

TEST(ServerProcessTest, LosesNothingAcknowledgedWhenKilled) {
    const engine::TempFolder folder;
    LoginRequest login;
    int acknowledged = 0;
    for (int round = 0; round < 6; ++round) {
        const ServerProcess process(folder.Path());
        TestClient client(process.port);
        const auto state = client.Ask<LoginReply>(login);
        // The request that was under way may have been committed too.
        if (round > 0) EXPECT_THAT(state.soft_currency(), AnyOf(acknowledged, acknowledged + 1));
        // Makes the next round log in to the same account; the first round has no id to send.
        login.set_auth_id(state.auth_id());
        acknowledged = state.soft_currency();

        // Declared after the process and the client, so the thread is joined before either of them
        // is destroyed. The delay grows from 20 ms in the first round to 55 ms in the sixth, to
        // hit different moments.
        const std::jthread killer([&] {
            std::this_thread::sleep_for(20ms + round * 7ms);
            process.Kill();
        });
        const auto earnUntilKilled = [&] {
            // The count rises only after a reply has arrived, and the loop ends only through the
            // exception of the broken connection.
            for (;; ++acknowledged) client.Ask<GibMoneyReply>(Make<GibMoneyRequest>("sc_amount: 1"));
        };
        EXPECT_THAT(earnUntilKilled, ThrowsMessage<std::runtime_error>(HasSubstr("connection has ended")));
    }
}

}  // namespace
}  // namespace server
