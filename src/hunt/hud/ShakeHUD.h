#pragma once

#include <optional>
#include <tuple>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/hud/GameplayRing.h"
#include "hunt/hud/HudParts.h"
#include "hunt/input/MinigameInput.h"
#include "ui/widgets/Relays.h"

namespace vantel {

class Animal;
struct ShakeGameplaySettings;

/// The display of the shake and follow minigames. It keeps its rings on the prey's heart, and says whether the
/// crosshair is inside them.
class ShakeHUD final : public AGameHUD {
public:
    void Setup() override;
    void ShowStartHuntUI(const AnimalModel* animal) override;
    void OnMinigameFinished(bool isSuccess) override;

    Vec2 GetPlayerInputVector2() const { return inputs.at(currentInputIndex)->GetInputVector(); }
    bool IsInputPressed() const { return inputs.at(currentInputIndex)->IsInputPressed(); }
    /// Goes on to the next kind of control.
    void OnClickChangeInput();

    // From the crosshair, in canvas units. The first is smoothed, and moves the rings.
    Vec2 RecalculateDistanceFromHeart();
    Vec2 RecalculateDistanceFromHead() const;
    /// As the rings were last drawn.
    Vec2 DistanceFromHeart() const { return pixelDiffFromCenter; }
    /// In ring distances: to the heart, and to the rim of the goal ring.
    float GetRingDistanceToCenter() const { return glm::length(pixelDiffFromCenter) / canvasPixelToRingDistanceFactor; }
    float GetNormalizedRingDistanceToCenter() const;
    Vec2 GetRingDirection() const { return Normalized(pixelDiffFromCenter); }
    bool IsCrossHairInsideRing() const { return crossHairInsideRing; }
    /// Whether the arrow that points to it is more than half there.
    bool IsAnimalOutOfSight() const { return animalDirectionCGroup->Alpha() > 0.5f; }

    float Progress() const { return progress; }
    /// The share of the progress that was earned inside the ring; it sets the heart's size.
    float Zoom() const { return zoom; }
    void SetZoom(float value);
    void SetCombo(float value) const { comboGauge->SetCombo(value); }
    /// Draws the heart at the present zoom.
    void RefreshHeart() const;
    float VisualRingSize() const { return visualRingSize; }
    void SetVisualRingSize(float value);
    void SetNegativeVignetting(float alpha) const { vignettingCanvasGroup->SetAlpha(alpha); }
    void SetFailRingAlpha(float alpha) const { failRingCGroup->SetAlpha(alpha); }
    void SetPrestartHeartIndicatorVisible(bool visible) const { prestartHeartIndicator->SetActive(visible); }
    void HideInsideDecor() const { insideDecor->Host().SetActive(false); }

    void ShowAimingStarted(bool followCrosshair) const;
    /// Arms the button, and turns the goal ring into the heart's.
    void StartShooting(bool omitRingResizeAnimation);
    /// In real seconds; the tutorial's time stands still.
    float ShootTimeRemaining() const;
    /// Starts the seconds to shoot once the heart has grown and the player presses to aim at it.
    void UpdateShootCountdown();
    void ShowNotification(std::string textId) const { notification->Show(std::move(textId)); }
    /// After a shot that the tutorial forgave: whether one now would strike the animal.
    void ShowShotAdvice(bool isOnTarget) const;

    GameplayRing gameplayRingGoal;
    GameplayRing gameplayRingBlinkerFollow;
    GameplayRing gameplayRingGoalFill;
    Ref<Button> shootButton;
    Ref<AnimationEventDispather> prestartBumpAnimationEvents;

private:
    void OnImmediateGui() override;
    void OnMinigameActivation() override;
    void OnProgressUpdate(float fill, bool isInComboZone) override;
    void OnNextAnimal() override;

    void SetInputShown(bool shown) const;
    void SetGoalRings(float value);
    void UpdateCrosshair();
    void UpdateShooting();
    void ShowAimingHint() const;
    void UpdateShootHint();
    void UpdateArrows() const;
    void ShowZoomLabel(float share, Color color) const;

    /// Anchored to the middle of the screen; it carries everything that stands on the heart.
    Ref<RectTransform> goal;
    GameplayRing gameplayRingGoalFillBg;
    GameplayRing gameplayRingFail;
    Ref<CanvasGroup> failRingCGroup;
    Ref<Image> crosshairPlayerImageShake;
    Ref<Image> crosshairPlayerImageFollow;
    Ref<Image> ringHeartImage;
    Ref<Image> gameplayHeartImage;
    Ref<CanvasGroup> insideDecor;
    Ref<CanvasGroup> outsideDecor;
    Ref<SceneObject> prestartHeartIndicator;
    Ref<CanvasGroup> vignettingCanvasGroup;
    Ref<CanvasGroup> animalDirectionCGroup;
    Ref<CanvasGroup> animalInsideDirectionCGroup;
    float canvasPixelToRingDistanceFactor = 200;
    std::vector<Ref<MinigameInput>> inputs;
    /// Shown in debug builds.
    Ref<SceneObject> changeInputButton;
    /// Each is shown only in its own minigame.
    std::vector<Ref<SceneObject>> shakeOnly;
    std::vector<Ref<SceneObject>> followOnly;
    Ref<Text> currentZoomLabel;
    Ref<ZoomGauge> zoomGauge;
    Ref<ComboGauge> comboGauge;
    /// Has the triggers "Zoom" and "Hide".
    Ref<Animator> zoomComboAnimator;
    Ref<HuntNotification> notification;
    Ref<TutorialHints> hints;
    /// Says, once the shot is armed, where to shoot and how long is left.
    Ref<Localizer> aimingHint;

    std::shared_ptr<ShakeGameplaySettings> settings;
    Ref<Animal> goalAnimal;
    std::optional<Vec2> lastAnimalHeartScreenPos;
    Vec2 pixelDiffFromCenter{0};
    Vec2 gameplayHeartImageMaxSize{0};
    Color goodComboLabelColor;
    size_t currentInputIndex = 0;
    std::optional<double> shootingStartTime;
    std::optional<double> countdownStartTime;
    bool skipsRingResize = false;
    float goalDistanceAtShooting = 0;
    float visualRingSize = 0;
    float progress = 0;
    float zoom = 0;
    /// The seconds last said, and whether they were already counting.
    std::optional<std::tuple<int, bool, int>> shootHintSeconds;
    bool crossHairInsideRing = false;
    bool minigameActivated = false;
    bool isFollow = false;

    VANTEL_FIELDS(ShakeHUD, AGameHUD, gameplayRingGoal, gameplayRingBlinkerFollow, shootButton,
                  prestartBumpAnimationEvents, goal, gameplayRingGoalFillBg, gameplayRingGoalFill, gameplayRingFail,
                  failRingCGroup, crosshairPlayerImageShake, crosshairPlayerImageFollow, ringHeartImage,
                  gameplayHeartImage, insideDecor, outsideDecor, prestartHeartIndicator, vignettingCanvasGroup,
                  animalDirectionCGroup, animalInsideDirectionCGroup, canvasPixelToRingDistanceFactor, inputs,
                  changeInputButton, shakeOnly, followOnly, currentZoomLabel, zoomGauge, comboGauge, zoomComboAnimator,
                  notification, hints, aimingHint);
    VANTEL_METHODS(ShakeHUD, OnClickChangeInput);
};

}  // namespace vantel
