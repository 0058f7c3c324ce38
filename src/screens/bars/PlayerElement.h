#pragma once

#include <memory>

#include "core/Vantel.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class InjectPrefab;

/// A player's level.
class PlayerLevel : public Component {
public:
    void SetLevel(int level);

private:
    Ref<Text> levelText;

    VANTEL_FIELDS(PlayerLevel, Component, levelText);
};

/// A player's summary row. Any of its parts may be absent.
class PlayerElement : public Component {
public:
    /// Fills the row with numbers drawn at random; name and flag stay as they are.
    void Setup();

    bool AllowTap() const { return allowTap; }
    /// Has no effect without a button.
    void SetAllowTap(bool allowed);

    Ref<Text> nameText;
    Ref<Image> flag;

private:
    void OnCreate() override;

    Ref<Text> rank;
    Ref<Text> trophiesText;
    Ref<Image> avatar;
    /// They hold a `PlayerLevel` and a `LeagueIconElement`.
    Ref<InjectPrefab> levelElementInjector;
    Ref<InjectPrefab> leagueIconInjector;
    Ref<Button> playerProfileButton;
    bool allowTap = false;
    std::shared_ptr<Sprite> defaultAvatar;

    VANTEL_FIELDS(PlayerElement, Component, nameText, flag, rank, trophiesText, avatar, levelElementInjector,
                  leagueIconInjector, playerProfileButton, allowTap);
};

}  // namespace vantel
