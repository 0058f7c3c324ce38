#pragma once

#include <optional>

#include "core/Vantel.h"
#include "engine/canvas/controls/PointerEvent.h"
#include "engine/math/Color.h"
#include "messages/Messages.h"

namespace engine {
class Button;
}

namespace vantel {

class AmountDisplayer;
class AnimalModel;
class AssetBundleImage;
class Localizer;
class PlayerInfo;
class RankingPlaceElement;
class StarsPanel;

/// One of a thumbnail's two looks.
class ChampionshipThumbnailTheme : public Component {
public:
    Ref<Localizer> nameText;

    VANTEL_FIELDS(ChampionshipThumbnailTheme, Component, nameText);
};

/// One animal of the championship with the player's best catch of it, or for a while with a rival's.
class ChampionshipThumbnail : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Championships/ChampionshipAnimalThumb";

    void Setup(std::shared_ptr<AnimalModel> animal);
    // Null is no catch.
    void SetupPlayerScore(const HuntScore* score);
    /// It glows where the player is ahead.
    void ShowOpponentScore(const HuntScore* score);
    void HideOpponentScore() { ShowScore(playerScore ? &*playerScore : nullptr); }

private:
    void ShowScore(const HuntScore* score);

    Ref<Button> thumbnailButton;
    Ref<AssetBundleImage> icon;
    Ref<AmountDisplayer> pointsText;
    Color activeThemePointsColor;
    Ref<StarsPanel> starsPanel;
    Ref<SceneObject> glow;
    Ref<ChampionshipThumbnailTheme> activeTheme, inactiveTheme;

    std::optional<HuntScore> playerScore;

    VANTEL_FIELDS(ChampionshipThumbnail, Component, thumbnailButton, icon, pointsText, activeThemePointsColor,
                  starsPanel, glow, activeTheme, inactiveTheme);
};

/// One player's line of the standings. While it is held, the window around it shows that player's catches.
class ChampionshipRankingEntryElement : public Component, public PressHandler {
public:
    static constexpr std::string_view templatePath = "Gui/RankingsElements/ChampionshipRankingElement";

    /// An entry without a player stands for the local one, who has no place yet.
    void Setup(const PlayerRankingEntryInfo& entry);
    int64_t PlayerId() const { return playerId; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<RankingPlaceElement> rankingPlaceElement;
    Ref<AmountDisplayer> points;
    Ref<PlayerInfo> playerInfo;
    Ref<SceneObject> greyBackground, blueBackground;

    int64_t playerId = 0;

    VANTEL_FIELDS(ChampionshipRankingEntryElement, Component, rankingPlaceElement, points, playerInfo, greyBackground,
                  blueBackground);
};

}  // namespace vantel
