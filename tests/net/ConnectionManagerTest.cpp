/*
 * Holds the server's end of a session by hand while the connection manager runs in the game. Write
 * sends a message with the number of the request it answers, Read takes the request with a given
 * number, and Frames lets the game handle what has arrived. The login is answered as number 2, so
 * the first request after it is number 3. Callbacks and listeners leave their names in one list,
 * whose order the tests compare. Expected errors are announced before the step that logs them.
 */
#include "core/texts/LingroveManager.h"
#include "engine/system/Preferences.h"
#include "net/transport/TransportSettings.h"
#include "tests/net/SessionFixture.h"

namespace vantel {
namespace {

using testing::ElementsAre;

// Keeps the restart callbacks instead of showing anything, so a test can count the panels and
// press restart by calling one.
struct Panels : SessionPanels {
    void ShowServerError(Callback<> restart) override { serverErrors.push_back(restart); }
    void QueueContentUpdate(Callback<> restart) override { contentUpdates.push_back(restart); }

    std::vector<Callback<>> serverErrors;
    std::vector<Callback<>> contentUpdates;
};

/// Reports for the last time as it is destroyed, as the telemetry does.
class LastWords : public Component {
    // The request goes out while the scene is being torn down, so the connection manager has to be
    // usable until then.
    void OnDestroy() override { Manager::m.connectionManager->SendRequest(FrameRateSampleRequest()); }
};

class ConnectionManagerTest : public SessionFixture {
protected:
    // The members are initialised before this body runs, so the panels exist here, and they are in
    // place before a test starts its session.
    ConnectionManagerTest() : SessionFixture(false) { Services::Provide<SessionPanels>(panels); }

    // Leaves the session logged in but without content, so onConnected is not finished yet.
    void LogIn() {
        StartSession();
        AcceptLogin();
        Write(LoginReply(), 2);
        Frames();
    }

    // The text is copied into the lambda, but the list is reached through the fixture. It takes no
    // arguments and still serves callbacks and listeners that are given a message.
    auto Note(std::string text) {
        return [this, text] { heard.push_back(text); };
    }

    std::shared_ptr<Panels> panels = std::make_shared<Panels>();
    LoginHandlers& handlers = Services::Get<LoginHandlers>();
    std::vector<std::string> heard;
};

TEST_F(ConnectionManagerTest, ANewPlayerKeepsTheAccountEvenIfAHandlerFailsAndItIsNeverLogged) {
    // The handlers run in this order, and the one that throws must not keep the last from its
    // turn.
    handlers.inOrder = {[this](const LoginReply& reply) { heard.push_back(reply.auth_id()); },
                        [](const LoginReply&) { throw std::runtime_error("broken manager"); },
                        [this](const LoginReply&) { heard.emplace_back("last"); }};
    ExpectError("broken manager");
    StartSession();
    // The log has to let messages through, or finding no id in it would prove nothing. The reply's
    // own line is counted for the same reason.
    Log::SetFilter(LogLevel::Message);
    const LoginRequest login = AcceptLogin();
    EXPECT_EQ(login.auth_id(), "");
    EXPECT_EQ(login.platform(), ANDROID);
    EXPECT_EQ(login.store(), GOOGLE_PLAY);
    EXPECT_EQ(login.version(), Game::BuildData().buildVersionCode);
    EXPECT_EQ(login.device_info().model(), device->facts.model);

    LoginReply reply;
    reply.set_auth_id("top-secret");
    Write(reply, 2);
    Frames();
    EXPECT_THAT(heard, ElementsAre("top-secret", "last"));
    EXPECT_EQ(log.Count("Received message LoginReply"), 1);
    EXPECT_EQ(log.Count("top-secret"), 0);

    // The id was saved although a handler failed, so the next login carries it.
    RestartGame();
    EXPECT_EQ(AcceptLogin().auth_id(), "top-secret");
}

TEST_F(ConnectionManagerTest, AnyOtherFirstReplyAsksForAnUpdate) {
    handlers.inOrder = {[](const LoginReply&) { FAIL(); }};
    // The pointer is null when the first reply was something other than the version error, as with
    // the Pong below.
    handlers.onUnsupportedVersion = [this](const auto* error) { heard.emplace_back(error ? "version" : "other"); };
    StartSession();
    AcceptLogin();
    Write(UnsupportedVersionError(), 2);
    // The first reply settles the outcome of a session, so the second case needs a new one.
    RestartGame();
    AcceptLogin();
    Write(Pong(), 2);
    Frames();
    EXPECT_THAT(heard, ElementsAre("version", "other"));
}

TEST_F(ConnectionManagerTest, IsReadyOnceTheContentAndTheTextsHaveLoaded) {
    LogIn();
    ASSERT_TRUE(m.lingroveManager->onLingroveLoaded.IsFinished());
    EXPECT_FALSE(m.connectionManager->onConnected.IsFinished());
    LoadContent();
    EXPECT_TRUE(m.connectionManager->onConnected.IsFinished());
}

TEST_F(ConnectionManagerTest, AReplyReachesItsCallbackThenTheListenersAndBothLapseWithTheirOwners) {
    LogIn();
    auto window = std::make_unique<Owner>();
    const MessageListener<Pong> first(this, Note("first"));
    const MessageListener<Pong> ofWindow(window.get(), Note("window"));
    // This becomes request 3, owned by the window, and the next one request 4, owned by the test.
    m.connectionManager->SendRequest<Pong>(Ping(), {window.get(), Note("lapsed")});
    m.connectionManager->SendRequest<Pong>(Ping(), {this, Note("callback")});
    Read<Ping>(3);
    Read<Ping>(4);

    // Request 4 is answered before 3, so replies must be matched by number and not by order. Once
    // the window is gone, the answer to 3 finds its callback and the window's listener lapsed, and
    // only "first" hears it.
    Write(Pong(), 4);
    Frames();
    window.reset();
    Write(Pong(), 3);
    Frames();
    EXPECT_THAT(heard, ElementsAre("callback", "first", "window", "first"));
}

TEST_F(ConnectionManagerTest, AListenerMayAddAndRemoveOthersOfItsType) {
    LogIn();
    MessageListener<Pong> removed;
    MessageListener<Pong> added;
    // This one starts to listen before the other two. On the first Pong it clears "removed" before
    // its turn comes, and "added" joins too late for that message, so it hears only the second.
    // The lambda also clears its own listener and then still uses its captures, so it must stay
    // alive until it returns.
    MessageListener<Pong> meddler(this, [&] {
        removed.ClearListenerImmediate();
        added = {this, Note("added")};
        meddler.ClearListenerImmediate();
        heard.emplace_back("meddler");
    });
    removed = {this, Note("removed")};
    Write(Pong());
    Write(Pong());
    Frames();
    EXPECT_THAT(heard, ElementsAre("meddler", "added"));
}

TEST_F(ConnectionManagerTest, ABadFrameIsDroppedAndTheRestWaitsAStep) {
    LogIn();
    const MessageListener<Pong> pongs(this, Note("pong"));
    m.connectionManager->SendRequest<LoginReply>(Ping(), {this, Note("mistyped")});
    Read<Ping>(3);
    Write(999, 0, "");
    Write(MessageCodeMap::GetCode<LevelUpInfo>(), 0, "\x12\x7f");
    Write(Pong(), 3);
    Write(Pong());
    // An error ends the handling for that step. The three bad frames therefore take one step each,
    // and the good Pong behind them is heard in the fourth.
    for (const char* error : {"unknown message code 999", "malformed LevelUpInfo", "Pong in place of LoginReply"}) {
        ExpectError(error);
        Frames();
        EXPECT_EQ(log.Count(error), 1);
        EXPECT_TRUE(heard.empty());
    }
    Frames();
    EXPECT_THAT(heard, ElementsAre("pong"));
}

TEST_F(ConnectionManagerTest, ContentThatCannotBeLoadedShowsTheServerErrorPanel) {
    LogIn();
    ExpectError("Can not load content: ");
    m.contentManager->SetContent("{");
    // Loading does not finish within the call, so the panel is waited for.
    ASSERT_TRUE(RunUntil([this] { return !panels->serverErrors.empty(); }));
}

TEST_F(ConnectionManagerTest, AServerErrorShowsOnePanelAndRunsNoCallback) {
    LogIn();
    // The callback asks for the very type that arrives, and even so an error must not reach it.
    m.connectionManager->SendRequest<ServerError>(Ping(), {this, Note("callback")});
    Read<Ping>(3);
    ServerError error;
    error.set_error("no luck");
    ExpectError("Server error: no luck");
    Write(error, 3);
    Write(error);
    Write(NewModelAvailableNotice());
    Frames();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(panels->contentUpdates.size(), 1u);
    ASSERT_EQ(panels->serverErrors.size(), 1u);

    // Pressing restart must lead to a new login, which shows that the callback kept by the panel
    // works.
    panels->serverErrors[0]();
    Frames(2);
    AcceptLogin();
}

TEST_F(ConnectionManagerTest, ARestartSendsTheLastWordsAndHangsUp) {
    LogIn();
    SceneObject::Create("Telemetry")->AddComponent<LastWords>();
    RestartGame();
    // The request sent on destruction still arrives, as number 3. After it the peer reads nothing
    // more, because the connection is closed.
    Read<FrameRateSampleRequest>(3);
    EXPECT_FALSE(peer->ReadFrame());
}

TEST_F(ConnectionManagerTest, ALostSessionRestartsTheGameWithoutHandlingWhatIsQueued) {
    LogIn();
    const MessageListener<Pong> pongs(this, Note("pong"));
    Write(Pong(), 77);
    // Number 77 answers a request that was not sent, which puts the client into the error state.
    // No frames run while waiting, so the Pong is still queued when the game notices.
    ASSERT_TRUE(Eventually([&] { return m.connectionManager->Transport()->GetState() == Client::State::Error; }));
    ExpectError("tamblin client state switched to ERROR");
    Frames(2);
    EXPECT_TRUE(heard.empty());
    AcceptLogin();
}

TEST_F(ConnectionManagerTest, AnUnknownServerFallsBackOnTheFirstWhichNeedsAHost) {
    // The unknown name falls back on the first server, "production", which has no host here. No
    // transport is made, and a ping without one must do nothing worse than return.
    Game::BuildData().defaultConfig = "nowhere";
    ExpectError("There is no server \"nowhere\"");
    ExpectError("The server \"production\" has no host");
    StartSession();
    EXPECT_EQ(m.connectionManager->Transport(), nullptr);
    EXPECT_NO_THROW(m.connectionManager->Ping());
}

TEST(ConnectionConfig, SaysWhatMakesAnEntryUnusable) {
    // A pin is 64 hexadecimal digits: 62 are too few, and "g" is not one of them.
    const std::pair<ConnectionConfig, std::string_view> faults[] = {
        {{.id = "nowhere"}, "The server \"nowhere\" has no host"},
        {{.id = "short", .host = "game.example", .pins = {std::string(62, 'a')}}, "The server \"short\" has the pin"},
        {{.id = "odd", .host = "game.example", .pins = {std::string(64, 'g')}}, "The server \"odd\" has the pin"},
    };
    for (const auto& [config, complaint] : faults) {
        EXPECT_THAT([&] { config.Transport(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
    const ConnectionConfig pinned{.id = "pinned", .host = "game.example", .pins = {std::string(64, 'A')}};
    CertificatePin expected{};
    // Capital digits are accepted, and each pair "AA" becomes one byte 0xaa.
    expected.fill(0xaa);
    EXPECT_EQ(pinned.Transport().certificatePins, std::vector{expected});
}

}  // namespace
}  // namespace vantel
