#pragma once

#include "hunt/minigames/AMinigame.h"

namespace vantel {

class ShakeHUD;
class WeaponShakerLW;
struct ShakeGameplaySettings;

/// Base of the two minigames in which the animal pulls the view away and a stick pulls it back, while the scope zooms
/// in and time slows down.
class DriftMinigame : public AMinigame {
public:
    /// That of the last shot, also in a later hunt that ends without one.
    float ComboPercent() const override { return resultingComboPercent; }
    void StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) override;

protected:
    /// The stick's direction at the strength that its deflection gives.
    Vec2 EasedInput() const;
    void SetDrift(Vec2 drift);
    /// Moves the shown fill towards the earned one, and the time scale with it.
    void UpdateProgressLerp(float seconds);
    /// Judges a shot and tells the player. Gives the verdict, or nothing for a miss that the tutorial forgives.
    std::optional<OrganHitInfo> Shoot();
    /// Once the tutorial has forgiven a shot, says when one would strike the animal.
    void UpdateShotAdvice();

    Ref<Animal> animal;
    Ref<ShakeHUD> gameHUD;
    std::shared_ptr<ShakeGameplaySettings> settings;
    Ref<WeaponShakerLW> weaponShaker;
    float targetProgress = 0;
    Vec2 currentCameraMovementPosition{0};
    bool wasInsideRing = false;

private:
    float resultingComboPercent = 0;
    /// Whether a shot now would strike, as last said; none until a shot was forgiven.
    std::optional<bool> advisedOnTarget;

    VANTEL_FIELDS(DriftMinigame, AMinigame);
};

}  // namespace vantel
