#pragma once

#include <map>

#include "core/Manager.h"
#include "platform/social/SocialNetwork.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace vantel {

/// Links a social account to the player, whose profile then has a picture, and fetches the pictures of players.
class FacebookManager : public Manager {
public:
    /// Gets the user's id and the picture.
    using AvatarCallback = Callback<const std::string&, std::shared_ptr<Sprite>>;

    bool IsLoggedIn() const;
    std::string UserId() const { return accessToken ? accessToken->userId : std::string(); }

    /// `onOk` runs only on success; the link is made even if its owner has gone by then.
    void ConnectWithFacebook(Callback<> onOk);
    void DisconnectFromFacebook(Callback<> onOk);
    void LogOut();

    /// The callback runs at once for a known picture, later after a download, and never if that fails.
    void GetAvatar(const std::string& userId, AvatarCallback callback);
    void SetAvatar(const std::string& userId, Ref<Image> image);
    void GetMyAvatar(AvatarCallback callback);
    void SetMyAvatar(Ref<Image> image);

    /// Renames the player after the social account.
    void SetUserName();
    /// An entry whose id is no text gives nothing in its place.
    void GetFriends(Callback<const std::vector<std::optional<std::string>>&> callback);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void Initialize();
    void OnInitialized();
    /// Logs an error under the operation's name, and then does not call back.
    void Get(std::string operation, const std::string& path,
             std::function<void(const SocialNetwork::GraphResult&)> onSuccess);

    std::optional<SocialNetwork::AccessToken> accessToken;
    std::map<std::string, std::shared_ptr<Sprite>> avatarTextures;

    VANTEL_FIELDS(FacebookManager, Manager);
};

}  // namespace vantel
