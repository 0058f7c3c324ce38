/*
 * Declares the statistics tab of the profile and the row it repeats. The panel takes a player id,
 * waits for the reply and hands each statistic to one row, while the best hunt and rank have fixed
 * places of their own. References listed in VANTEL_FIELDS belong to the template; the rows and
 * isPlayer are kept by the code.
 */
#pragma once

#include "messages/Messages.h"
#include "ui/tabs/TabbedWindow.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AnimalOnBaseDisplayer;
class AssetBundleImage;
class Localizer;
class PlayerInfo;
class StarsPanel;

/// One statistic's row.
class PlayerStatisticElement : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/PlayerProfile/PlayerStatisticElement";

    void Setup(const PlayerStatInfo& stat);

private:
    // Its text id is built from the statistic's type, with the animal's name as argument where
    // there is one.
    Ref<Localizer> statName;
    Ref<Localizer> value;
    Ref<Image> icon;
    /// In the order of `PlayerStatType`.
    std::vector<std::shared_ptr<Sprite>> icons;

    VANTEL_FIELDS(PlayerStatisticElement, Component, statName, value, icon, icons);
};

/// The profile's one tab, filled from the server's answer.
class PlayerProfileStatPanel : public TabbedWindowPanel {
public:
    static constexpr std::string_view templatePath = "Gui/PlayerProfile/PlayerProfileStatPanel";
    // Preference that holds 1 once the name window has opened by itself.
    static constexpr std::string_view showedChangeNameWindowKey = "showed.change.name.window";

    void Setup(int64_t playerId, bool showsOwn);
    void PlayerProfileReply(const GetPlayerProfileStatsReply& reply);
    // Runs after the account is linked, to update the button and the avatar.
    void UpdateFacebookInfo();
    /// The name may have been changed in a window above.
    void OnUnfreeze();

private:
    void ShowBestHunt(const HuntScore& best);
    void ShowRank(int trophies);
    void RefreshFacebookButton();

    Ref<PlayerInfo> playerInfo;
    // Written in OnUnfreeze, and only for the local player.
    Ref<Text> playerName;
    Ref<SceneObject> statisticsParent;
    Ref<AssetBundleImage> rankImage;
    Ref<AmountDisplayer> rankLabel;
    // Switched on when the reply names a best hunt whose animal is known.
    Ref<SceneObject> bestHunt;
    /// May be absent.
    Ref<AnimalOnBaseDisplayer> animalDisplayer;
    Ref<StarsPanel> stars;
    Ref<Localizer> animalName;
    Ref<AmountDisplayer> animalScore;
    Ref<Button> animalRankingButton, changeNameButton, facebookButton;

    // Grows to the longest list of statistics received, as rows are reused and not removed.
    std::vector<Ref<PlayerStatisticElement>> statistics;
    bool isPlayer = false;

    VANTEL_FIELDS(PlayerProfileStatPanel, TabbedWindowPanel, playerInfo, playerName, statisticsParent, rankImage,
                  rankLabel, bestHunt, animalDisplayer, stars, animalName, animalScore, animalRankingButton,
                  changeNameButton, facebookButton);
};

}  // namespace vantel
