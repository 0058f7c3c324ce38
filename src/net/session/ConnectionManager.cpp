/*
 * Runs the session over a transport client, matching replies to requests by number. At the start
 * of a frame TakeReceivedFrames moves what has arrived into a queue; OnFrame drains it through
 * HandleFrame, which calls the waiting callback first and then the listeners of the message type.
 * Send needs a client, which OpenNewConnection makes: a release build calls that from OnStart, a
 * debug build leaves it to the server picker. A failed content load and a server error share one
 * flag, so only the first of them shows its panel.
 */
#include "net/session/ConnectionManager.h"

#include "core/content/ContentManager.h"
#include "core/texts/LingroveManager.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "messages/MessageCodeMap.h"
#include "net/session/PickServerConfigView.h"
#include "net/session/SessionPorts.h"
#include "net/transport/TamblinClient.h"

namespace vantel {

void ConnectionManager::OnCreate() {
    Manager::OnCreate();
    authId = Preferences::GetString(authIdKey);
    SetCurrent(GetDefaultConfig());
    Engine::On(FramePhase::Begin).Add(this, &ConnectionManager::TakeReceivedFrames);
    // Subscribing goes through Game::Get<ConnectionManager>(), so this manager must already be
    // reachable there.
    serverErrorListener = {this, &ConnectionManager::OnServerError};
    newModelAvailableListener = {this, &ConnectionManager::OnNewModel};
}

void ConnectionManager::OnStart() {
    const Callback<> countDown(&initCounter, &Counter::Decrement);
    Game::Get<ContentManager>()->onContentLoaded.AddCallback(countDown);
    Game::Get<ContentManager>()->onLoadFailed.Add(this, [this] {
        if (!std::exchange(showedError, true))
            Services::Get<SessionPanels>().ShowServerError({this, &Game::ReloadGame});
    });
    Game::Get<LingroveManager>()->onLingroveLoaded.AddCallback(countDown);
    if (Engine::IsDebugBuild()) {
        Templates::Instantiate("Debug/ServerPicker", &Host())->GetComponent<PickServerConfigView>()->Setup(this);
    } else {
        OpenNewConnection();
    }
}

// Taken before the frame's logic can send anything, so that no reply is ever handled in the frame of its request,
// however quick the server. That makes a run on a manual clock repeatable.
void ConnectionManager::TakeReceivedFrames() {
    if (!client) return;
    client->FireDueTimers();
    while (auto frame = client->PollNextFrame()) received.push_back(std::move(*frame));
}

void ConnectionManager::OnFrame() {
    if (!client) return;
    // Checked before the queue, so frames still waiting when the client is found to have failed
    // are not handled.
    if (client->GetState() == Client::State::Error) {
        Log::Error("tamblin client state switched to ERROR");
        Game::ReloadGame();
        return;
    }
    // A failure drops its frame and leaves the others for the next step.
    while (!received.empty()) {
        const Frame frame = std::move(received.front());
        received.pop_front();
        HandleFrame(frame);
    }
}

// The name refers to the build data itself, so an empty one is filled in there with the first
// entry's id. An unknown name also yields the first entry, and an empty table makes at(0) throw.
const ConnectionConfig& ConnectionManager::GetDefaultConfig() {
    auto& table = Services::Get<ServerTable>();
    const ConnectionConfig& first = table.configs.at(0);
    std::string& name = Game::BuildData().defaultConfig;
    if (name.empty()) name = first.id;
    Log::Message("ConfigManager: defaultConfig {}", name);

    if (const ConnectionConfig* named = table.Find(name)) return *named;
    Log::Error("There is no server \"{}\"; taking \"{}\"", name, first.id);
    return first;
}

// A client that is already running keeps the settings it was made with. The bundle address is
// copied to a static because AssetBundlesURL has no instance to ask.
void ConnectionManager::SetCurrent(ConnectionConfig config) {
    current = std::move(config);
    assetBundlesUrl = current.assetBundlesUrl;
}

void ConnectionManager::StoreAuthId(std::string id) {
    Preferences::SetString(authIdKey, std::move(id));
}

std::string ConnectionManager::CurrentTimestamp() {
    return std::to_string(std::chrono::floor<std::chrono::seconds>(Time::Utc()).time_since_epoch().count());
}

void ConnectionManager::OpenNewConnection() {
    // This can throw, and it comes first so that an unusable configuration leaves the present
    // client and callbacks as they were.
    TransportSettings settings = current.Transport();
    settings.outputBufferSize = std::max(maxMessagesInBuffer, 1);
    client = std::make_unique<TamblinClient>(std::move(settings), *Engine::Config().clock);
    client->Start();

    // The callbacks of an earlier connection are dropped, while requestId runs on, so their
    // numbers are not given out again.
    responseCallbacks.clear();
    initCounter.onCompleted.AddOnce(&onConnected, &CallbackHandler::SignalFinished);
    Game::Get<ContentManager>()->SetServer({current.httpUrl, current.publicKeys});
    Log::Message(current.ToString());
    Send(BuildLogin(), [this](const WireMessage& reply) { OnFirstReply(reply); });
}

LoginRequest ConnectionManager::BuildLogin() const {
    LoginRequest login;
    login.set_auth_id(authId);
    login.set_platform(ANDROID);
    login.set_store(GOOGLE_PLAY);
    login.set_version(Game::BuildData().buildVersionCode);

    const DeviceFacts& facts = Device::Current().facts;
    auto& device = *login.mutable_device_info();
    device.set_model(facts.model);
    device.set_os_version(facts.operatingSystem);
    device.set_system_memory_size(facts.systemMemoryMb);
    device.set_graphics_memory_size(facts.graphicsMemoryMb);
    device.set_screen_width(facts.screenWidth);
    device.set_screen_height(facts.screenHeight);
    device.set_graphics_shader_level(facts.graphicsShaderLevel);
    device.set_processor_frequency(facts.processorFrequencyMhz);
    device.set_processor_count(facts.processorCount);
    return login;
}

// Without a client the request is dropped and its callback never runs.
void ConnectionManager::Send(const WireMessage& request, ResponseHandler onResponse) {
    if (!client) {
        Log::Warning("Not connected yet: dropping {}", request.GetTypeName());
        return;
    }
    Log::Message("Sending request {}", request.GetTypeName());
    // Storing the callback after sending is soon enough, since replies are looked at only in
    // HandleFrame. The number is raised before use, so the first request carries 2.
    client->SendRequest(MessageCodeMap::GetCode(request), ++requestId, Payload(request));
    if (onResponse) responseCallbacks[requestId] = std::move(onResponse);
}

// Comparing pointers is enough, because a generated message type has a single descriptor. The
// typed SendRequest relies on this check for its static_cast.
void ConnectionManager::RequireType(const WireMessage& reply, const google::protobuf::Descriptor& expected) {
    if (reply.GetDescriptor() == &expected) return;
    throw std::runtime_error(
        fmt::format("the server answered {} in place of {}", reply.GetTypeName(), expected.name()));
}

void ConnectionManager::HandleFrame(const Frame& frame) {
    const auto message = MessageCodeMap::Decode(frame.code, frame.payload);
    const auto* type = message->GetDescriptor();
    if (Log::Passes(LogLevel::Warning)) {
        Log::Warning("Received message {}", type->name());
        Log::Warning(LogText(*message));
    }

    // A push carries 0, which is no request's number, so it goes straight to the listeners. So
    // does a ServerError, even when it answers a request.
    if (type != ServerError::descriptor() && responseCallbacks.contains(frame.requestNo)) {
        // A copy, since the callback may open a new connection, which clears the map and would
        // destroy the function while it runs. The entry is erased by key because an iterator might
        // not survive the call either.
        const ResponseHandler callback = responseCallbacks.at(frame.requestNo);
        callback(*message);
        responseCallbacks.erase(frame.requestNo);
    }
    if (const auto listeners = messageListeners.find(type); listeners != messageListeners.end()) {
        listeners->second(*message);
    }
}

void ConnectionManager::OnFirstReply(const WireMessage& message) {
    if (const auto* reply = dynamic_cast<const LoginReply*>(&message)) {
        OnLoginReply(*reply);
    } else {
        // The cast gives null for a reply of some third type. A ServerError does not get this far,
        // as HandleFrame withholds it from callbacks.
        Services::Get<LoginHandlers>().onUnsupportedVersion(dynamic_cast<const UnsupportedVersionError*>(&message));
    }
}

void ConnectionManager::OnLoginReply(const LoginReply& reply) {
    // One failing manager must cost neither the others their set-up nor a new player the account.
    for (const auto& handler : Services::Get<LoginHandlers>().inOrder) Guarded("login", [&] { handler(reply); });
    // Written for later starts; authId keeps the value that this login used.
    StoreAuthId(reply.auth_id());
}

void ConnectionManager::OnServerError(const ServerError& message) {
    if (std::exchange(showedError, true)) return;
    Log::Error("Server error: {}", message.error());
    Services::Get<SessionPanels>().ShowServerError({this, &Game::ReloadGame});
}

void ConnectionManager::OnNewModel() {
    Services::Get<SessionPanels>().QueueContentUpdate({this, &Game::ReloadGame});
}

}  // namespace vantel
