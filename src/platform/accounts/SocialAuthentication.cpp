/*
 * Signs the player in with a platform, asks the server which game account the identity belongs to,
 * and acts on the answer. The two platform classes supply the identity and the requests, while
 * LinkingAuthentication makes the shared decision in Resolve. An unlinked identity may be
 * connected, one linked to the current player is finished at once, and one linked to another
 * account makes the player choose between Restore and Connect. Connect ends in the callback given
 * to Setup, so Setup must come before a sign-in; Restore ends in a reload of the game instead.
 */
#include "platform/accounts/SocialAuthentication.h"

#include "core/Game.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "meta/Popups.h"
#include "meta/player/PlayerManager.h"
#include "net/session/ConnectionManager.h"
#include "platform/accounts/PlatformSignIn.h"
#include "platform/accounts/SocialManager.h"

namespace vantel {
namespace {

constexpr float signOutSeconds = 1;

PlatformSignIn& SignInService() {
    return Services::Get<PlatformSignIn>();
}

ConnectionManager& Connection() {
    return *Manager::m.connectionManager;
}

// The id and code are read when the request is built, not kept from the sign-in, since the player
// may answer the conflict window much later.
template <class Request>
Request WithIdentity() {
    Request request;
    request.set_id(SignInService().UserId());
    request.set_auth_code(SignInService().ServerAuthCode());
    return request;
}

}  // namespace

// A reply without player info means that the identity has no game account, which Resolve receives
// as nullopt.
template <class Reply>
void LinkingAuthentication::ResolveLink(const WireMessage& request, bool autoConnect) {
    Connection().SendRequest<Reply>(
        request, {this, [this, autoConnect](const Reply& reply) {
                      Resolve(reply.has_player_info() ? std::optional<AccountLinkInfo>(reply) : std::nullopt,
                              autoConnect);
                  }});
}

void LinkingAuthentication::Resolve(const std::optional<AccountLinkInfo>& linked, bool autoConnect) {
    if (!linked) {
        // Without `autoConnect` the identity stays unlinked, and `onAuthFinished` does not run.
        if (!autoConnect) return;
        Log::Message("lets do this");
        Connect();
    } else if (Manager::m.playerManager->IsMe(linked->playerInfo->playerId)) {
        // The link already exists, so there is nothing to send.
        OnConnected();
    } else {
        // `other` is a copy, because `linked` refers to a value that may be gone by the time the
        // popup's turn comes.
        meta::QueuePopup(
            meta::Popup::CONFLICT_WINDOW,
            {this, [this, other = *linked] {
                 // The answer may have come before the content, without which no level can be worked out.
                 other.playerInfo->level.SetValue(PlayerPublicInfoModel::CalculateLevel(other.playerInfo->xp.Value()));
                 // Choosing the linked account runs Restore, which leaves the current one;
                 // choosing the local account runs Connect, which ties the identity to it.
                 Services::Get<AccountConflictPort>().show(other, {this, &LinkingAuthentication::Restore},
                                                           {this, &LinkingAuthentication::Connect});
             }});
    }
}

void LinkingAuthentication::RestartAs(const std::string& authId) {
    // Checked before anything is stored or reloaded, so that the session goes on as it was.
    if (authId.empty()) {
        Log::Error("The server restored no account, so the current one is kept");
        return;
    }
    // Must come before the reload, so that the game starts again with the new id.
    ConnectionManager::StoreAuthId(authId);
    Game::ReloadGame();
}

void GpgsAuthentication::Setup(Callback<> onFinished) {
    // The callback is stored first, so that it is in place before a sign-in can finish.
    LinkingAuthentication::Setup(std::move(onFinished));
    SignInService().Activate(Engine::IsDebugBuild());
}

void GpgsAuthentication::Authenticate(bool silent, bool autoConnect) {
    SignInService().SignIn(silent, {this, [this, autoConnect](bool succeeded) {
                                        // A failed sign-in ends here with a log line;
                                        // `onAuthFinished` does not run.
                                        if (!succeeded) {
                                            Log::Message("NO SUCCESS :( ");
                                            return;
                                        }
                                        GetConnectionUsingGpgsRequest request;
                                        // The lookup needs the id alone. The authorisation code
                                        // goes out only with Connect and Restore.
                                        request.set_id(SignInService().UserId());
                                        ResolveLink<GetConnectionUsingGpgsReply>(request, autoConnect);
                                    }});
}

bool GpgsAuthentication::IsAuthenticated() const {
    return SignInService().IsSignedIn();
}

void GpgsAuthentication::Logout(Callback<> onLogout) {
    if (!IsAuthenticated()) {
        onLogout();
        return;
    }
    SignInService().SignOut();
    // SignOut gives no sign of having finished, so `onLogout` runs a fixed second later. When
    // nobody is signed in, it runs at once, inside the call.
    DelayedAction(*Manager::m.socialManager, std::move(onLogout), signOutSeconds);
}

void GpgsAuthentication::Connect() {
    Connection().SendRequest<ConnectUsingGpgsReply>(WithIdentity<ConnectUsingGpgsRequest>(),
                                                    {this, [this] { OnConnected(); }});
}

void GpgsAuthentication::Restore() {
    Connection().SendRequest<RestoreProgressUsingGpgsReply>(
        WithIdentity<RestoreProgressUsingGpgsRequest>(),
        {this, [](const RestoreProgressUsingGpgsReply& reply) { RestartAs(reply.auth_id()); }});
}

void GameCenterAuthentication::Logout(Callback<> /*onLogout*/) {
    throw std::logic_error("Cannot logout from GameCenter");
}

// Authenticate only notes `autoConnect` on this platform; the lookup starts when the signature
// data arrives. The data is kept because Connect and Restore build their requests from it.
void GameCenterAuthentication::OnIdentityVerificationSignature(OrderedMap<std::string, std::string> data) {
    signatureData = std::move(data);
    ResolveLink<GetConnectionUsingGameCenterReply>(GetConnectionUsingGameCenterRequest(), autoConnect);
}

template <class Request>
Request GameCenterAuthentication::Signed() const {
    Request request;
    request.set_public_key_url(signatureData.at("publicKeyUrl"));
    // The timestamp arrives as text and is sent as a number, with the whole signed 64-bit range
    // allowed.
    request.set_timestamp(ParseInteger(signatureData.at("timestamp"), INT64_MIN, INT64_MAX));
    request.set_signature(signatureData.at("signature"));
    request.set_salt(signatureData.at("salt"));
    return request;
}

void GameCenterAuthentication::Connect() {
    Connection().SendRequest<ConnectUsingGameCenterReply>(Signed<ConnectUsingGameCenterRequest>(),
                                                          {this, [this] { OnConnected(); }});
}

void GameCenterAuthentication::Restore() {
    Connection().SendRequest<RestoreProgressUsingGameCenterReply>(
        Signed<RestoreProgressUsingGameCenterRequest>(),
        {this, [](const RestoreProgressUsingGameCenterReply& reply) { RestartAs(reply.auth_id()); }});
}

}  // namespace vantel
