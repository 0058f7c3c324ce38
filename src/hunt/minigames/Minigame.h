#pragma once

#include "hunt/minigames/AMinigame.h"
#include "hunt/minigames/Combo.h"

namespace vantel {

class NewGameHUD;

/// The balance minigame: the animal pushes a pointer about, and the player holds it in the middle with a slider.
class Minigame final : public AMinigame {
public:
    float ComboPercent() const override { return comboCalculator.ComboPercent(); }
    void StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) override;

    /// The share of the allowed time that the pointer has spent at an end; in the tutorial it passes 1.
    float FailPercentage() const { return failPercentage; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void MovePointer();
    bool IsInComboZone() const;
    void WatchFailZone();
    Routine CountDownToFailure();

    ComboCalculator comboCalculator;

    Ref<Animal> animal;
    Ref<NewGameHUD> gameHUD;
    RoutineHandle failZoneCo;
    bool isActivated = false;
    bool animalIsStopping = false;
    /// The slider's value, as far as it has taken effect.
    float pointerTension = 0;
    float ptrPos = 0;
    float failPercentage = 0;

    VANTEL_FIELDS(Minigame, AMinigame, comboCalculator);
};

}  // namespace vantel
