#pragma once

#include <optional>

#include "hunt/minigames/AMinigame.h"
#include "hunt/minigames/OrganHitInfo.h"

namespace vantel {

class ManualAimHUD;
struct ManualMultiGameplaySettings;

/// The player looks freely among several animals; the scope zooms in on whichever is near the crosshair.
class ManualAimMinigame final : public AMinigame {
public:
    float ComboPercent() const override { return comboPercent; }
    void StartMinigame(Ref<AGameHUD> hud, std::vector<Ref<Animal>> preys) override;

    /// The one nearest to the crosshair; empty when none is left.
    Ref<Animal> GetClosestAnimal() const;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void UpdateSonar(Ref<Animal> closest, float angle);
    void UpdateZoom(float angle);
    void Activate();
    void UpdateAim();
    /// In degrees to the right of the location's forward.
    std::pair<float, float> YawLimits() const;
    void UpdateSway() const;
    void UpdateIndicators() const;
    Ref<Animal> AnimalUnderCrosshair() const;
    /// It moves the rings onto the target's lungs.
    OrganHitInfo AimedShot(const Ref<Animal>& target) const;
    /// After a shot that the tutorial forgave: whether one now would strike an animal.
    void UpdateShotAdvice(const Ref<Animal>& underCrosshair);
    void ShootClicked();

    std::vector<Ref<Animal>> animals;
    Ref<ManualAimHUD> gameHUD;
    std::shared_ptr<ManualMultiGameplaySettings> settings;
    bool isInsideRing = false;
    bool isActivated = false;
    /// Where the player aims, without the sway.
    Quat previousRotation;
    float comboPercent = 0;
    /// The seconds that count towards the zoom, and those since an animal was last near the crosshair.
    float zoomTime = 0;
    float lookAwayTime = 0;
    Ref<Animal> previousClosestAnimal;
    /// The one on the card.
    Ref<Animal> namedAnimal;
    /// Set by a shot that the tutorial forgave: whether the advice since then says that a shot would land.
    std::optional<bool> advisedOnTarget;

    VANTEL_FIELDS(ManualAimMinigame, AMinigame);
};

}  // namespace vantel
