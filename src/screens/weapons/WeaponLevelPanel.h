#pragma once

#include <vector>

#include "core/state/StateField.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class WeaponState;

/// One star of a weapon's level. Every ten levels raise it by a tier.
class WeaponStar : public Component {
public:
    void SetLevel(int tier) const;
    void SetLevelWithAnim(int tier) const;

private:
    const std::shared_ptr<Sprite>& SpriteOf(int tier) const;

    /// The last one also serves for all higher tiers.
    std::vector<std::shared_ptr<Sprite>> levelSprites;
    Ref<Image> starImage;
    /// The animation reveals it over the first.
    Ref<Image> secondStar;
    Ref<Animator> animator;

    VANTEL_FIELDS(WeaponStar, Component, levelSprites, starImage, secondStar, animator);
};

/// A weapon's level as ten stars.
class WeaponStarsPanel : public Component {
public:
    void Setup(int level) const;
    /// Animates the star that was gained by reaching that level.
    void AddStar(int level) const;

private:
    std::vector<Ref<WeaponStar>> stars;

    VANTEL_FIELDS(WeaponStarsPanel, Component, stars);
};

/// A weapon's level, as a number and as stars.
class WeaponLevelPanel : public UpdatableElement<StateField<int>> {
public:
    void ShowWeapon(const std::shared_ptr<WeaponState>& weapon);
    /// The two halves of a redraw, for a screen that has suspended redrawing and times them itself.
    void UpdateLevel() const;
    void AddStar() const { weaponStarsPanel->AddStar(model->Value()); }

private:
    void OnModelChanged() override;

    Ref<AmountDisplayer> levelText;
    Ref<WeaponStarsPanel> weaponStarsPanel;

    VANTEL_FIELDS(WeaponLevelPanel, UpdatableElement<StateField<int>>, levelText, weaponStarsPanel);
};

}  // namespace vantel
