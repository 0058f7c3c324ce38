/*
 * Fills a player block from a public profile: the name as literal rich text, the flag, the avatar
 * and whichever details the switches ask for. SetInfo stores the model and works out isPlayer
 * before anything else, because SetAvatar reads both from the object. SetAvatar can also run alone
 * when only the picture has changed, and does nothing while no model is set. A Facebook picture
 * comes later through a callback, so the default sprite stands in until then.
 */
#include "screens/profile/PlayerInfo.h"

#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "platform/social/FacebookManager.h"
#include "screens/bars/PlayerElement.h"
#include "screens/profile/PlayerProfileWindow.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {
namespace {

constexpr std::string_view openTag = "<noparse>";
constexpr std::string_view closeTag = "</noparse>";
constexpr float avatarHeightWithLaures = 78;

void Show(Ref<SceneObject> part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

std::string LiteralName(std::string_view name) {
    // A name that is already wrapped loses its outer pair first, so it is not wrapped twice. The
    // two tags cannot overlap, so the length below never goes under zero. The name a<b then
    // becomes two runs, "a<" and "b".
    if (name.starts_with(openTag) && name.ends_with(closeTag)) {
        name = name.substr(openTag.size(), name.size() - openTag.size() - closeTag.size());
    }
    // Every "<" ends its own run, so that no closing tag in the name is ever seen whole.
    return fmt::format("{}{}{}", openTag, ReplaceAll(name, "<", fmt::format("<{}{}", closeTag, openTag)), closeTag);
}

void PlayerInfo::SetInfo(std::shared_ptr<PlayerPublicInfoModel> model) {
    const Ref<PlayerManager> players = Manager::m.playerManager;
    if (model) {
        info = std::move(model);
    } else {
        info = players->Model()->PublicInfo();
    }
    isPlayer = players->IsMe(info->playerId);
    // The id is read at the click, so a block that was given another model opens the player it
    // shows by then.
    if (profilePanelButton) profilePanelButton->SetOnClick(this, [this] { PlayerProfileWindow::Open(info->playerId); });

    SetAvatar();
    if (playerNameTMP) playerNameTMP->SetText(LiteralName(info->name.Value()));
    if (flagIcon) flagIcon->SetSprite(SpriteManager::GetFlag(info->countryCode));
    ShowDetails();
}

void PlayerInfo::ShowDetails() {
    // Switched off, level and trophies keep the state the template gave them, while the clan parts
    // are hidden outright.
    if (showLevel) {
        Show(playerLevelIcon, true);
        SetActive(playerLevel, true);
        playerLevel->SetLevel(info->level.Value());
    }
    if (showElo) {
        Show(eloIcon, true);
        eloAmount->SetAmount(info->trophies.Value());
    }
    if (!showClan) {
        Show(clanFlag, false);
        Show(clanName, false);
    }
    if (showAvatarLaures && avatarLayout) {
        avatarLayout->SetSizeDelta({avatarWidthWithLaures, avatarHeightWithLaures});
        Show(avatarFrame, false);
        Show(leftLaure, true);
        Show(rightLaure, true);
    }
}

void PlayerInfo::SetAvatar() {
    if (!info) return;
    // Both are reset first, so that a reused block does not keep the former player's picture.
    const std::shared_ptr<Sprite> standard = Manager::m.spriteManager->defaultAvatar;
    avatar->SetDefaultSprite(standard);
    avatarImage->SetSprite(standard);
    avatar->SetEntry({});

    const auto& startingAvatars = meta::Content().playerGenerator.startingAvatars;
    if (!info->facebookId.Value().empty()) {
        // A list may have lent this block to another player by the time the picture comes.
        Manager::m.facebookManager->GetAvatar(info->facebookId.Value(),
                                              {this, [this](const std::string& id, std::shared_ptr<Sprite> picture) {
                                                   if (id == info->facebookId.Value())
                                                       avatarImage->SetSprite(std::move(picture));
                                               }});
    } else if (!isPlayer && !startingAvatars.empty()) {
        // The same id gives the same avatar as long as the list is unchanged. Id 4294967291 has
        // the low 32 bits of -5, so with 3 avatars it takes index 5 % 3 = 2. Widening to 64 bits
        // lets abs handle the lowest 32-bit value.
        const int64_t lowBits = static_cast<int32_t>(info->playerId);
        avatar->SetEntry(startingAvatars[static_cast<size_t>(std::abs(lowBits)) % startingAvatars.size()]);
    }
}

}  // namespace vantel
