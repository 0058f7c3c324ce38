#pragma once

#include <deque>
#include <unordered_map>

#include "core/Manager.h"
#include "core/util/CallbackHandler.h"
#include "core/util/Counter.h"
#include "net/session/ConnectionConfig.h"
#include "net/session/MessageListener.h"
#include "net/transport/Client.h"

namespace vantel {

/// The game's one link to its server: it logs in, numbers the requests, hands out replies and pushes once a frame, and
/// restarts the game when the connection is lost for good.
class ConnectionManager : public Manager {
public:
    static constexpr std::string_view authIdKey = "vantel_auth_id";

    /// Sends a request whose reply only the listeners of its type will see.
    void SendRequest(const WireMessage& request) { Send(request, nullptr); }

    /// `SendRequest<Pong>(::Ping(), {this, &Shop::OnPong})`. The callback runs before the reply's listeners, and never
    /// if the server answers with an error.
    template <class Reply>
    void SendRequest(const WireMessage& request, Callback<const Reply&> onResponse) {
        if (!onResponse) return SendRequest(request);
        Send(request, [onResponse](const WireMessage& reply) {
            RequireType(reply, *Reply::descriptor());
            onResponse(static_cast<const Reply&>(reply));
        });
    }

    void Ping() { SendRequest(::Ping()); }

    /// Connects to the current server and logs in. Throws if its configuration is unusable.
    void OpenNewConnection();
    /// Null until the connection is opened. Tools that step the game by hand ask it what is outstanding.
    Client* Transport() const { return client.get(); }

    static const ConnectionConfig& GetDefaultConfig();
    const ConnectionConfig& Current() const { return current; }
    void SetCurrent(ConnectionConfig config);
    static const std::string& AssetBundlesURL() { return assetBundlesUrl; }

    /// Keeps the id for the logins of later starts.
    static void StoreAuthId(std::string id);
    /// Logs in with this id in place of the stored one.
    void SetAuthId(std::string id) { authId = std::move(id); }

    /// Whole seconds since 1970, in decimal.
    static std::string CurrentTimestamp();

    /// Finished once the content and the texts have loaded.
    CallbackHandler onConnected;

private:
    friend class MessageSubscription;
    using ResponseHandler = std::function<void(const WireMessage&)>;

    static void RequireType(const WireMessage& reply, const google::protobuf::Descriptor& expected);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Send(const WireMessage& request, ResponseHandler onResponse);
    LoginRequest BuildLogin() const;
    void TakeReceivedFrames();
    void HandleFrame(const Frame& frame);
    void OnFirstReply(const WireMessage& message);
    void OnLoginReply(const LoginReply& reply);
    void OnServerError(const ServerError& message);
    void OnNewModel();

    static inline std::string assetBundlesUrl;

    ConnectionConfig current;
    std::string authId;
    /// Disposed when the manager is freed, which is after every manager's `OnDestroy`: those may still send.
    std::unique_ptr<Client> client;
    std::deque<Frame> received;
    int32_t requestId = 1;
    /// Counts the content and the texts.
    Counter initCounter{2};
    std::unordered_map<int32_t, ResponseHandler> responseCallbacks;
    std::unordered_map<const google::protobuf::Descriptor*, Event<const WireMessage&>> messageListeners;
    MessageListener<ServerError> serverErrorListener;
    MessageListener<NewModelAvailableNotice> newModelAvailableListener;
    bool showedError = false;

    /// How many of the latest frames are sent again after a reconnect.
    int maxMessagesInBuffer = 10;

    VANTEL_FIELDS(ConnectionManager, Manager, maxMessagesInBuffer);
};

}  // namespace vantel
