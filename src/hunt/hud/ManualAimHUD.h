#pragma once

#include "engine/canvas/controls/Button.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/hud/GameplayRing.h"
#include "hunt/hud/HudParts.h"
#include "hunt/input/MinigameInput.h"

namespace vantel {

class Animal;
struct ManualMultiGameplaySettings;

/// The display of the manual-aim minigame. Its rings stand on whichever animal it was last asked about.
class ManualAimHUD final : public AGameHUD {
public:
    void Setup() override;
    void ShowStartHuntUI(const AnimalModel* animal) override;
    void OnMinigameFinished(bool isSuccess) override;

    Vec2 GetPlayerInputVector2() const { return input->GetInputVector(); }
    /// With a dead zone, whether the stick is beyond it.
    bool IsInputPressed(float deadzone) const;

    // From the crosshair, in canvas units. Both move the rings there.
    Vec2 RecalculateDistanceFromHeart(Ref<Animal> animal) const;
    Vec2 RecalculateDistanceFromHead(Ref<Animal> animal) const;

    /// From 0 to 1; it sets the rings' radius.
    void SetZoom(float zoom);
    float GoalRadius() const { return gameplayRingGoal.CurrentRadius(); }
    /// Whether the animal's head, where the rings go, is on the scope's glass.
    bool IsHeadOnGlass(Ref<Animal> animal) const;
    void BlinkGoal() { Blink(gameplayRingBlinkerFollow); }
    void ShowNotification(std::string textId) const { notification->Show(std::move(textId)); }
    /// After a shot that the tutorial forgave: whether one now would strike an animal.
    void ShowShotAdvice(bool isOnTarget) const;
    /// The line under the scope: which way to look when every animal is above or below the view, which the side
    /// indicators do not show; 0 when one is in sight or to a side.
    void ShowAnimalsOutOfSight(int verticalSide) const;

    Ref<Button> shootButton;
    Ref<AnimalPositionIndicators> animalPositionIndicators;

private:
    /// Late, after the view's turn and sway and the animals' poses: see `OnLateFrame`.
    int ExecutionOrder() const override { return 300; }
    void OnMinigameActivation() override;
    void OnFrame() override;
    void OnLateFrame() override;
    Vec2 PlaceRingsOn(const SceneObject& organ) const;
    bool IsOnGlass(Vec2 offset) const;

    Ref<MinigameInput> input;
    /// Anchored to the middle of the screen; it carries the rings.
    Ref<RectTransform> goal;
    /// The scope's glass, in half screen heights from the crosshair: the rings show only within it.
    float scopeRadius = 0.9f;
    GameplayRing gameplayRingBlinkerFollow;
    GameplayRing gameplayRingGoal;
    GameplayRing gameplayRingGoalFill;
    Ref<ZoomGauge> zoomGauge;
    Ref<HuntNotification> notification;
    Ref<TutorialHints> hints;
    /// How the stick is used, and the line under it; both until the first pull.
    Ref<SceneObject> stickGhost;
    Ref<Localizer> startHint;
    Ref<Localizer> aimingHint;

    std::shared_ptr<ManualMultiGameplaySettings> settings;
    bool isAiming = false;
    bool isHolding = false;
    /// The head or lungs that the rings were last placed on, until the shot.
    mutable Ref<const SceneObject> ringsOrgan;

    VANTEL_FIELDS(ManualAimHUD, AGameHUD, shootButton, animalPositionIndicators, input, goal, scopeRadius,
                  gameplayRingBlinkerFollow, gameplayRingGoal, gameplayRingGoalFill, zoomGauge, notification, hints,
                  stickGhost, startHint, aimingHint);
};

}  // namespace vantel
