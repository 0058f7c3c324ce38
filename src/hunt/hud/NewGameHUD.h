#pragma once

#include "hunt/hud/PointerHUD.h"

namespace vantel {

/// The display of the balance minigame.
class NewGameHUD final : public PointerHUD {
public:
    void ShowStartHuntUI(const AnimalModel* animal) override;
    void OnMinigameFinished(bool isSuccess) override;

    void SetComboPercentage(float combo) const { comboGauge->SetCombo(combo); }
    void ShowNotification(std::string textId) const { notification->Show(std::move(textId)); }

private:
    /// The tutorial's tooltip at one end of the bar.
    struct Warning {
        Ref<ATooltip> tooltip;
        bool isInDanger = false;
        RoutineHandle hiding;

        VANTEL_RECORD(Warning, tooltip);
    };

    void OnMinigameActivation() override;
    void OnProgressUpdate(float fill, bool isInComboZone) override;
    void OnNextAnimal() override;
    void SetPointerPosition(float position) override;
    void Warn(Warning& warning, bool isInDanger);
    /// Says which way to slide, or, in the green, when the shot comes.
    void ShowWhereToSlide(bool isInComboZone);

    /// How much of the lock closes in a real second.
    float lockSpeed = 8;
    float pointerScale = 1.05f;
    Ref<SceneObject> pointerScaler;
    /// They have the float "LockFactor".
    std::vector<Ref<Animator>> comboZoneAnimators;
    Images failFillImages;
    Ref<ZoomGauge> zoomGauge;
    Ref<ComboGauge> comboGauge;
    Ref<TutorialHints> hints;
    Ref<HuntNotification> notification;
    Warning ftueTooltipFailLeft;
    Warning ftueTooltipFailRight;
    Ref<Localizer> aimingHint;

    float lockFactor = 0;
    float pointerPosition = 0;

    VANTEL_FIELDS(NewGameHUD, PointerHUD, lockSpeed, pointerScale, pointerScaler, comboZoneAnimators, failFillImages,
                  zoomGauge, comboGauge, hints, notification, ftueTooltipFailLeft, ftueTooltipFailRight, aimingHint);
};

}  // namespace vantel
