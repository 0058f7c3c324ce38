#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "ui/windows/Window.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace vantel {

class AssetBundleImage;
class Localizer;
class NotificationElement;
class Tooltip;
class WeaponLevelPanel;
class WeaponState;

/// The current weapon with its level, and the ways to its skill tree and to rerolling its traits.
class WeaponMainWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/WeaponMainWindow";

    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }
    std::string TooltipTitle() const override { return "main_weapons_tooltip_label"; }
    std::string TooltipDescription() const override { return "main_weapons_description"; }
    bool MeasureTime() const override;

    /// There must be a current weapon.
    void Setup();

private:
    void OnUnfreeze() override { ColorRerollButton(); }
    bool OwnsATrait() const;
    void ColorRerollButton() const;
    void OpenSkillTree();
    void OpenRerollList();

    Ref<Localizer> weaponName;
    Ref<Button> upgradeButton;
    Ref<Button> randomSkillsButton;
    Ref<Tooltip> randomSkillsTooltip;
    Ref<WeaponLevelPanel> weaponLevelPanel;
    /// The weapon's picture.
    Ref<AssetBundleImage> background;
    Ref<NotificationElement> weaponIndicator;
    /// Of the reroll button, while no trait is owned.
    Color blockColor;
    Ref<Image> randomButtonImage;
    Ref<RectTransform> levelTutorialRect, traitTutorialRect;

    std::shared_ptr<WeaponState> currentWeaponState;

    VANTEL_FIELDS(WeaponMainWindow, Window, weaponName, upgradeButton, randomSkillsButton, randomSkillsTooltip,
                  weaponLevelPanel, background, weaponIndicator, blockColor, randomButtonImage, levelTutorialRect,
                  traitTutorialRect);
};

}  // namespace vantel
