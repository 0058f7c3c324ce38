#pragma once

#include <memory>

#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class Localizer;
class VirtualElementGroup;
class WeaponState;
class WeaponTraitRollElement;
class WeaponTraitState;

/// What the two reroll pop-ups share.
class WeaponRollWindow : public Window {
public:
    bool IsFullscreen() const override { return false; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

private:
    void OnCreate() override;

    Ref<Button> backButton;
    /// How many rolls the bulk button buys.
    Ref<AmountDisplayer> multiRolltext;

    VANTEL_FIELDS(WeaponRollWindow, Window, backButton, multiRolltext);
};

/// The owned traits of a weapon, to be rerolled; those at their maximum come last.
class WeaponTraitsRollWindow : public WeaponRollWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/WeaponTraitsRollWindow";

    void Setup(const WeaponState& weapon);

private:
    Ref<VirtualElementGroup> virtualGroup;

    VANTEL_FIELDS(WeaponTraitsRollWindow, WeaponRollWindow, virtualGroup);
};

/// One owned trait, explained and to be rerolled.
class WeaponTraitRollSingleWindow : public WeaponRollWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/WeaponTraitRollSingleWindow";

    /// The animation celebrates a trait that has just been bought.
    void Setup(const std::shared_ptr<WeaponTraitState>& trait, bool showAnimation) const;

private:
    Ref<Localizer> traitTitle, traitDescription;
    Ref<WeaponTraitRollElement> weaponTraitRollElement;
    Ref<Animator> animator;

    VANTEL_FIELDS(WeaponTraitRollSingleWindow, WeaponRollWindow, traitTitle, traitDescription, weaponTraitRollElement,
                  animator);
};

}  // namespace vantel
