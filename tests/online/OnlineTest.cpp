/*
 * Plays the real client against an in-process server in step with the test's clock. The
 * constructor registers component types, provides the fake ports and hooks `Settle` to the start
 * of a frame; the server itself is made on first need, from options that may still change until
 * then. `BeginLogin` starts the scene and waits for `OnLoginReply`, which passes the reply to the
 * handlers in `login`; `FinishLogin` then waits for the content. `AwaitTransport` is what makes
 * results repeatable: the helpers that question the server or move the clock call it first, so no
 * message is still in flight.
 */
#include "tests/online/OnlineTest.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include "core/texts/LingroveManager.h"
#include "engine/base/Background.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/ComponentTypes.h"
#include "meta/MetaComponents.h"
#include "meta/championships/ChampionshipManager.h"
#include "meta/championships/RankingManager.h"
#include "meta/duels/DuelManager.h"
#include "meta/equipment/BuffManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/events/EventsManager.h"
#include "meta/player/FeatureLockManager.h"
#include "meta/player/StartPopupManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/shop/ShopManager.h"
#include "net/NetComponents.h"
#include "ui/UiComponents.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;

// The pattern object lives only for the length of the push. It is destroyed before the return, so
// callers must hold on to the window that `Push` gave back, not to the component added here.
template <class Blank>
Ref<Window> PushBlank() {
    const auto pattern = SceneObject::Create(std::string(Blank::className));
    pattern->template AddComponent<RectTransform>();
    pattern->template AddComponent<Canvas>();
    const Ref<Window> window = Manager::m.windowManager->Push(pattern->template AddComponent<Blank>());
    pattern->DestroyNow();
    return window;
}

class BlankWindow : public Window {
    VANTEL_FIELDS(BlankWindow, Window);
};

class BlankMainWindow : public Window {
    WindowKind Kind() const override { return WindowKind::Main; }

    VANTEL_FIELDS(BlankMainWindow, Window);
};

}  // namespace

OnlineTest::OnlineTest()
    : GameTest({.debugBuild = false}),
      serverOptions(server::ServerOptions::ForAssets(EngineConfig::InstalledAssetRoots().front())) {
    serverOptions.debug = true;
    serverOptions.seed = 1;
    serverOptions.keepsTime = false;

    RegisterNetComponents();
    RegisterUiComponents();
    RegisterMetaComponents();
    ComponentTypes::Add<BlankWindow, BlankMainWindow>();
    Services::Provide<Presenter>(presenter);
    Services::Provide<SessionPanels>(presenter);
    Services::Provide<Gear>(gear);
    Services::Provide<InAppStore>(store);

    login.Add<PlayerManager, ContentManager, ChampionshipManager, LingroveManager, RankingManager, ShopManager,
              EquipmentManager, DuelManager, RewardManager, StartPopupManager, BuffManager, EventsManager,
              FeatureLockManager>();
    // Takes the place of the whole handler list with one entry. `OnLoginReply` reads
    // `login.inOrder` when a reply arrives, so managers that a derived fixture adds to `login`
    // later are still served.
    Services::Get<LoginHandlers>().inOrder = {[this](const LoginReply& reply) { OnLoginReply(reply); }};
    Engine::On(FramePhase::Begin).Add(this, &OnlineTest::Settle);
}

OnlineTest::~OnlineTest() {
    // A destructor's body runs before the members are destroyed, so background work ends while the
    // server, its options and the fakes still exist.
    Background::Wait();
}

void OnlineTest::PatchContent(std::string_view patch) {
    ASSERT_FALSE(localServer) << "the server has read its content already";
    // The document is read in full before the result is written, so a second patch can build on
    // the first although both use `patched.json`. By the rules of merge patches, a null removes
    // its key and an array is replaced as a whole.
    auto document = nlohmann::ordered_json::parse(std::ifstream(serverOptions.contentFile));
    document.merge_patch(nlohmann::ordered_json::parse(patch));
    assets.Write("patched.json", document.dump());
    serverOptions.contentFile = assets.Path() / "patched.json";
}

server::LocalServer& OnlineTest::RunningServer() {
    if (!localServer) {
        localServer = std::make_unique<server::LocalServer>(serverOptions, clock);
        // The port is known only once the server exists, so the table entry is filled in here. A
        // client that connected earlier would use the entry's old address.
        ConnectionConfig& local = *Services::Get<ServerTable>().Find(ServerTable::localId);
        local.port = localServer->Port();
        local.httpUrl = localServer->HttpUrl();
    }
    return *localServer;
}

std::string OnlineTest::Server(std::string_view command) {
    AwaitTransport();
    const std::string output = RunningServer().Command(command);
    // Before the login is answered no frame is run, so a command can prepare the server's state
    // without moving the game on.
    if (hasLoggedIn) Frames();
    return output;
}

namespace {

std::string PushCommand(const WireMessage& message) {
    return fmt::format("push {} {}", message.GetTypeName(), ReplaceAll(LogText(message), " ", "\\u0020"));
}

}  // namespace

void OnlineTest::Push(const WireMessage& message) {
    Server(PushCommand(message));
}

void OnlineTest::PushUnread(const WireMessage& message) {
    AwaitTransport();
    RunningServer().Command(PushCommand(message));
    // Waits for the push to arrive but runs no frame, which is the difference from `Push`.
    AwaitTransport();
}

int OnlineTest::Received(std::string_view requestType) {
    AwaitTransport();
    return ParseInt(RunningServer().Command(fmt::format("received {}", requestType)));
}

LoginReply OnlineTest::ServerState() {
    AwaitTransport();
    LoginReply state;
    EXPECT_TRUE(google::protobuf::util::JsonStringToMessage(RunningServer().Command("state"), &state).ok());
    return state;
}

void OnlineTest::BeginLogin() {
    RunningServer();
    // On a restart the flag is still set from the previous session, and `RunUntil` would end
    // before the new reply came.
    hasLoggedIn = false;
    StartGame(R"(<Object name="ConnectionManager"><ConnectionManager/></Object>
                 <Object name="UIQueueManager"><UIQueueManager/></Object>
                 <Object name="WindowManager"><WindowManager/></Object>
                 <Object name="Meta" use="Managers/Meta"/>)" +
              moreObjects);
    ASSERT_TRUE(RunUntil([this] { return hasLoggedIn; }));
}

void OnlineTest::FinishLogin() {
    ASSERT_TRUE(RunUntil([this] { return m.connectionManager->onConnected.IsFinished(); }));
    Frames(3);
    PushBlank<BlankMainWindow>();
    Frames();
}

void OnlineTest::LogIn() {
    BeginLogin();
    FinishLogin();
}

// The reply is taken by value, so `editLogin` changes one copy and the handlers after it all see
// the change.
void OnlineTest::OnLoginReply(LoginReply reply) {
    hasLoggedIn = true;
    if (editLogin) editLogin(reply);
    for (const auto& handler : login.inOrder) Guarded("login", [&] { handler(reply); });
}

void OnlineTest::Skip(Duration time) {
    // Requests under way are handled at the old time, before the calendar moves.
    AwaitTransport();
    clock.SkipUtc(time);
    Frames(3);
}

Ref<Window> OnlineTest::PushBlankWindow() {
    return PushBlank<BlankWindow>();
}

void OnlineTest::PopWindow() {
    m.windowManager->Pop();
    Frames();
}

// The order matters. Client timers may send requests, which must reach the server before its own
// due work runs; that work may push messages, which the second wait brings in before the frame
// goes on.
void OnlineTest::Settle() {
    if (!localServer) return;
    if (m.connectionManager && m.connectionManager->Transport()) m.connectionManager->Transport()->FireDueTimers();
    AwaitTransport();
    localServer->RunDue();
    AwaitTransport();
}

void OnlineTest::AwaitTransport() {
    const Client* client = m.connectionManager ? m.connectionManager->Transport() : nullptr;
    if (!client) return;
    // The limit is in real time, because the test's clock stands still while this loop waits.
    const auto limit = std::chrono::steady_clock::now() + 30s;
    // Quiet means that the client is idle and, if connected, has received everything sent: with 7
    // sent and 5 received it waits on. `BeginLogin` makes the server before the game, so
    // `localServer` is set by the time a client is connected.
    while (client->IsBusy() ||
           (client->GetState() == Client::State::Connected && client->LastSeqReceived() < localServer->LastSeqSent())) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the server does not answer";
        std::this_thread::sleep_for(20us);
    }
}

void ParseWire(const std::string& text, WireMessage& message) {
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
}

}  // namespace vantel
