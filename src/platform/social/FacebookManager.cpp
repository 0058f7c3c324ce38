/*
 * Logs the player in to the social network, passes the linked account to the game server and the
 * local profile, and fetches pictures, the first name and friends' ids. The network is initialized
 * on creation, and again after a pause if it is still not up. UserId reads accessToken, which
 * OnInitialized or a login fills and LogOut empties, while IsLoggedIn asks the network itself.
 * Requests go through Get, which logs a failure and drops it, and downloaded pictures are kept by
 * user id in avatarTextures.
 */
#include "platform/social/FacebookManager.h"

#include "core/content/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/http/Http.h"
#include "meta/player/PlayerManager.h"
#include "net/session/ConnectionManager.h"
#include "platform/ServiceSettings.h"

namespace vantel {
namespace {

/// What the network calls the user who is logged in.
constexpr const char* me = "me";
/// In pixels. The network answers with a small placeholder when it has no picture.
constexpr int largestPlaceholder = 126;

SocialNetwork& Network() {
    return Services::Get<SocialNetwork>();
}

/// The id comes from another player. Dots are escaped too, so that ".." is a name and not a step.
std::string PathSegment(std::string_view id) {
    // Escaping has to run first. The other way round, the percent sign of %2E would itself be
    // escaped, and the network would see %252E.
    return ReplaceAll(Http::Escape(id), ".", "%2E");
}

void SendLink(const std::string& userId) {
    UpdateFacebookIdRequest request;
    request.set_id(userId);
    Manager::m.connectionManager->SendRequest(request);
}

// Changes only the model on this device. SendLink tells the server, so a change of the link needs
// both.
void ShowLink(const std::string& userId) {
    Manager::m.playerManager->Model()->PublicInfo()->facebookId.SetValue(userId);
}

}  // namespace

void FacebookManager::OnCreate() {
    Manager::OnCreate();
    Initialize();
}

void FacebookManager::OnPause(bool paused) {
    if (!paused && !Network().IsInitialized()) Initialize();
}

void FacebookManager::Initialize() {
    // A network that is already up is not initialized a second time, but its token still has to be
    // read.
    if (Network().IsInitialized()) {
        OnInitialized();
    } else {
        Network().Initialize(ServiceSettings::Current().facebookAppId, "en_US",
                             {this, &FacebookManager::OnInitialized});
    }
}

void FacebookManager::OnInitialized() {
    // This runs after a failed attempt too, so the network is asked for its state again. After a
    // failure, OnPause makes the next attempt.
    if (Network().IsInitialized()) {
        accessToken = Network().CurrentAccessToken();
    } else {
        Log::Message("Facebook initialization error");
    }
}

bool FacebookManager::IsLoggedIn() const {
    return Network().CurrentAccessToken().has_value();
}

void FacebookManager::ConnectWithFacebook(Callback<> onOk) {
    if (IsLoggedIn()) {
        onOk();
        return;
    }
    Network().LogIn({"public_profile"}, {this, [this, onOk](const SocialNetwork::LoginResult& result) {
                                             if (!result.error.empty()) {
                                                 Log::Message("Login error: {}", result.error);
                                                 return;
                                             }
                                             // A cancelled login brings neither an error nor a
                                             // token. It ends here, without a link and without
                                             // onOk.
                                             if (!IsLoggedIn()) return;
                                             // Has to come before the two calls below, because
                                             // UserId takes the id from accessToken and would give
                                             // them an empty one.
                                             accessToken = result.accessToken;
                                             SendLink(UserId());
                                             ShowLink(UserId());
                                             onOk();
                                         }});
}

void FacebookManager::DisconnectFromFacebook(Callback<> onOk) {
    LogOut();
    ShowLink({});
    SendLink({});
    onOk();
}

void FacebookManager::LogOut() {
    if (IsLoggedIn()) Network().LogOut();
    accessToken.reset();
    // This key stands for whoever is logged in. If the picture were kept, the next user would be
    // shown with the previous one's face.
    avatarTextures.erase(me);
}

void FacebookManager::Get(std::string operation, const std::string& path,
                          std::function<void(const SocialNetwork::GraphResult&)> onSuccess) {
    Network().Get(path, {this, [operation = std::move(operation),
                                onSuccess = std::move(onSuccess)](const SocialNetwork::GraphResult& result) {
                             if (result.error.empty()) {
                                 onSuccess(result);
                             } else {
                                 Log::Message("{} error: {}", operation, result.error);
                             }
                         }});
}

void FacebookManager::GetAvatar(const std::string& userId, AvatarCallback callback) {
    if (const auto known = avatarTextures.find(userId); known != avatarTextures.end()) {
        callback(userId, known->second);
        return;
    }
    // For an empty id there is no request, and the callback does not run.
    if (userId.empty()) return;
    Get("GetAvatar", PathSegment(userId) + "/picture?type=square&height=128&width=128",
        [this, userId, callback](const SocialNetwork::GraphResult& result) {
            // The smaller side decides: 128 by 126 is dropped as a placeholder, 127 by 127 is
            // kept. A dropped picture is not stored, so the next call for this user asks the
            // network again.
            if (!result.picture || std::min(result.picture->width, result.picture->height) <= largestPlaceholder)
                return;
            callback(userId, avatarTextures[userId] = std::make_shared<Sprite>(*result.picture));
        });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda

void FacebookManager::SetAvatar(const std::string& userId, Ref<Image> image) {
    GetAvatar(userId, {this, [image](const std::string& /*id*/, std::shared_ptr<Sprite> sprite) {
                           // Tested when the picture arrives, since the image may have gone during
                           // the download.
                           if (image) image->SetSprite(std::move(sprite));
                       }});
}

void FacebookManager::GetMyAvatar(AvatarCallback callback) {
    if (IsLoggedIn()) GetAvatar(me, std::move(callback));
}

void FacebookManager::SetMyAvatar(Ref<Image> image) {
    if (IsLoggedIn()) SetAvatar(me, image);
}

void FacebookManager::SetUserName() {
    Get("GetName", "me?fields=first_name", [](const SocialNetwork::GraphResult& result) {
        m.playerManager->ChangeName(TextForm(ParseJson(result.json).at("first_name")));
    });
}

void FacebookManager::GetFriends(Callback<const std::vector<std::optional<std::string>>&> callback) {
    Get("GetFriends", "/me/friends", [callback](const SocialNetwork::GraphResult& result) {
        const Json answer = ParseJson(result.json);
        std::vector<std::optional<std::string>> ids;
        for (const Json& entry : answer.at("data")) {
            const Json& id = entry.at("id");
            // Each friend keeps a place in the list: the ids "7" and 7 become the text 7 and then
            // an empty entry, so positions still match the network's answer.
            ids.push_back(id.is_string() ? std::optional(id.get<std::string>()) : std::nullopt);
        }
        callback(ids);
    });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda

}  // namespace vantel
