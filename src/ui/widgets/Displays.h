#pragma once

#include <string>

#include "core/Vantel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace vantel {

/// A card's bonus, and what an upgrade would add to it.
class CardBonusDisplay : public Component {
public:
    void SetBonus(std::string value);
    void SetUpgradeBonus(std::string value);

private:
    Ref<Text> bonus;
    Ref<Text> upgradeBonus;

    VANTEL_FIELDS(CardBonusDisplay, Component, bonus, upgradeBonus);
};

/// A chest that can be shown open.
class ChestUI : public Component {
public:
    void Open();

private:
    Ref<SceneObject> closed;
    Ref<SceneObject> opened;

    VANTEL_FIELDS(ChestUI, Component, closed, opened);
    VANTEL_METHODS(ChestUI, Open);
};

/// A league's badge.
class LeagueIconElement : public Component {
public:
    /// Fills the badge with numbers drawn at random.
    void Setup(Callback<> tapped);
    void SetAllowTap(bool allowed);

    Ref<Text> leagueNumberText;
    Ref<Image> icon;
    Ref<Text> minTrophiesText;
    Ref<Text> maxTrophiesText;
    Ref<Text> leagueName;
    Ref<Text> leagueInfo;
    Ref<Button> button;
    Ref<SceneObject> levelHolder;
    Ref<Image> iconBorder;

private:
    void OnCreate() override;
    void OnTap() { onTap(); }

    Callback<> onTap;

    VANTEL_FIELDS(LeagueIconElement, Component, leagueNumberText, icon, minTrophiesText, maxTrophiesText, leagueName,
                  leagueInfo, button, levelHolder, iconBorder);
};

/// Notes a sort layer on an object.
class SortLayerComponent : public Component {
public:
    int sortLayer = 0;

    VANTEL_FIELDS(SortLayerComponent, Component, sortLayer);
};

}  // namespace vantel
