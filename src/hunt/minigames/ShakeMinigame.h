#pragma once

#include "hunt/minigames/DriftMinigame.h"

namespace vantel {

/// The player holds the crosshair in a ring around the heart until the scope has zoomed in, and then has a few seconds
/// to shoot. It runs in the fixed step, which keeps its real pace however slow the game is.
class ShakeMinigame final : public DriftMinigame {
public:
    void StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) override;

private:
    enum class Stage { Waiting, Aiming, Shooting };

    void OnFixedStep() override;
    void UpdateComboEffects();
    void UpdateProgression();
    void UpdateShaking();
    void UpdateLosing();
    void UpdateShootingTime();
    /// Says at once how it was lost, then ends it.
    void Lose(std::string word, std::string reasonId);
    void ShootClicked();
    void ShootTooEarly() const;

    Stage stage = Stage::Waiting;
    float bothPowersMultiplier = 1;
    float ringFovAddition = 0;
    Vec2 currentPlayerInput{0};
    double lastRingStateChangeTime = 0;
    float lastRingSizeAtChange = 0;
    float timePassedInFailState = 0;

    VANTEL_FIELDS(ShakeMinigame, DriftMinigame);
};

}  // namespace vantel
