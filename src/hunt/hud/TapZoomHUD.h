#pragma once

#include <optional>

#include "engine/canvas/controls/Button.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/hud/GameplayRing.h"
#include "hunt/hud/HudParts.h"

namespace vantel {

class Animal;
struct TapZoomGameplaySettings;

enum class TapZoomNotificationType { PERFECT, GOOD, HEARTSHOT, HEADSHOT, LUNGSHOT, BODYSHOT, MISS };
VANTEL_ENUM(TapZoomNotificationType, PERFECT, GOOD, HEARTSHOT, HEADSHOT, LUNGSHOT, BODYSHOT, MISS);

/// The display of the tap-zoom minigame: a goal ring on the heart, and the player's ring swinging around the crosshair.
class TapZoomHUD final : public AGameHUD {
public:
    struct NotificationTypeConfig {
        TapZoomNotificationType type{};
        std::string text;
        float scale = 1;
        Color color;

        VANTEL_RECORD(NotificationTypeConfig, type, text, scale, color);
    };

    void Setup() override;
    void ShowStartHuntUI(const AnimalModel* animal) override;
    void OnMinigameFinished(bool isSuccess) override;

    void SetNextZoom(float value) const { zoomGauge->SetNextProgress(value); }
    /// Never drawn smaller than the perfect range.
    void SetPlayerRingSize(float value) { gameplayRingPlayer.SetValue(std::max(perfectRange, value)); }
    /// The size of the player's ring at which it meets the goal ring.
    float PerfectRange() const { return perfectRange; }
    void SetPerfectRange(float value);
    void SetStageRingsVisible(bool visible) const { ringsAnimator->SetBool("Visible", visible); }
    void SetTapNowVisible(bool visible) const { tapNowLabelAnimator->SetBool("Visible", visible); }
    void SetRefusalVisible(bool tooEarly, bool tooLate) const;

    /// The player's ring flies to the goal ring, which jumps if it `snaps`.
    void AttachPlayerRingToGoalRing(bool snaps);
    void UnattachPlayerRingToGoalRing();
    /// Turns the fill ring into the heart's.
    void ShowStartShootingUI();
    /// From the crosshair, in canvas units; smoothed, and it moves the rings.
    Vec2 RecalculateDistanceFromHeart();
    float HeartRadius() const { return gameplayRingGoalFill.CurrentRadius(); }

    /// Throws for a type that the template lacks.
    void ShowNotification(TapZoomNotificationType type) const;

    Ref<Button> startButton;

private:
    void OnImmediateGui() override;
    void OnMinigameActivation() override;
    void OnProgressUpdate(float fill, bool isInComboZone) override;
    void OnNextAnimal() override;

    GameplayRing gameplayRingGoal;
    GameplayRing gameplayRingGoalFill;
    GameplayRing gameplayRingPlayer;
    /// Both are anchored to the middle of the screen; the first carries the goal and fill rings.
    Ref<RectTransform> ringGoal;
    Ref<RectTransform> ringPlayer;
    Ref<RectTransform> outsideDecor;
    Ref<Image> crosshairPlayerImage;
    /// Has the trigger "Bump".
    Ref<Animator> ringGoalBumpAnimator;
    /// These have the flag "Visible", and the last also "Shooting".
    Ref<Animator> tapNowLabelAnimator;
    Ref<Animator> tooLateLabelAnimator;
    Ref<Animator> tooEarlyLabelAnimator;
    Ref<Animator> ringsAnimator;
    Ref<ZoomGauge> zoomGauge;
    Ref<ComboGauge> comboGauge;
    Ref<Animator> zoomComboAnimator;
    Ref<HuntNotification> notification;
    std::vector<NotificationTypeConfig> notificationsConfig;
    Ref<TutorialHints> hints;

    std::shared_ptr<TapZoomGameplaySettings> settings;
    Ref<Animal> goalAnimal;
    std::optional<Vec2> lastAnimalHeartScreenPos;
    std::optional<double> lastAttachTime;
    std::optional<double> shootingStartTime;
    float zoom = 0;
    float perfectRange = 0;

    VANTEL_FIELDS(TapZoomHUD, AGameHUD, startButton, gameplayRingGoal, gameplayRingGoalFill, gameplayRingPlayer,
                  ringGoal, ringPlayer, outsideDecor, crosshairPlayerImage, ringGoalBumpAnimator, tapNowLabelAnimator,
                  tooLateLabelAnimator, tooEarlyLabelAnimator, ringsAnimator, zoomGauge, comboGauge, zoomComboAnimator,
                  notification, notificationsConfig, hints);
};

}  // namespace vantel
