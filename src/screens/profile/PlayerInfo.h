#pragma once

#include <memory>
#include <string>

#include "core/Vantel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class PlayerLevel;
class PlayerPublicInfoModel;

/// A name as rich text that shows it letter for letter, whatever markup its player put in it.
std::string LiteralName(std::string_view name);

/// A player's avatar, flag, name, level and trophies. A template may leave out all but the avatar.
class PlayerInfo : public Component {
public:
    const std::shared_ptr<PlayerPublicInfoModel>& Info() const { return info; }
    /// Null stands for the local player.
    void SetInfo(std::shared_ptr<PlayerPublicInfoModel> model);
    void SetAvatar();

    /// The local player gets the default avatar where others get one of the starting avatars.
    bool isPlayer = false;

private:
    void ShowDetails();

    int avatarWidthWithLaures = 144;
    bool showLevel = false;
    bool showElo = false;
    bool showClan = false;
    bool showAvatarLaures = false;

    Ref<RectTransform> avatarLayout;
    Ref<AssetBundleImage> avatar;
    Ref<Image> avatarImage;
    Ref<SceneObject> leftLaure, rightLaure, avatarFrame;
    Ref<Image> flagIcon;
    Ref<Text> playerNameTMP;
    Ref<SceneObject> playerLevelIcon;
    Ref<PlayerLevel> playerLevel;
    Ref<SceneObject> eloIcon;
    Ref<AmountDisplayer> eloAmount;
    Ref<SceneObject> clanFlag, clanName;
    Ref<Button> profilePanelButton;

    std::shared_ptr<PlayerPublicInfoModel> info;

    VANTEL_FIELDS(PlayerInfo, Component, avatarWidthWithLaures, showLevel, showElo, showClan, showAvatarLaures,
                  avatarLayout, avatar, avatarImage, leftLaure, rightLaure, avatarFrame, flagIcon, playerNameTMP,
                  playerLevelIcon, playerLevel, eloIcon, eloAmount, clanFlag, clanName, profilePanelButton);
};

}  // namespace vantel
