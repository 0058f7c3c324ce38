#include "hunt/hud/ManualAimHUD.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/Canvas.h"
#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/MinigameSettings.h"

namespace vantel {

void ManualAimHUD::Setup() {
    AGameHUD::Setup();
    settings = Manager::m.huntingManager->Gameplay()->SettingsAs<ManualMultiGameplaySettings>();
    gameplayRingGoal.Setup(settings->goalRingSetup);
    gameplayRingGoalFill.Setup(settings->goalRingFillSetup);
    gameplayRingBlinkerFollow.Setup(settings->goalBlinkerRingSetup);
    gameplayRingBlinkerFollow.SetValue(1);
}

void ManualAimHUD::ShowStartHuntUI(const AnimalModel* animal) {
    AGameHUD::ShowStartHuntUI(animal);
    SetActive(input, true);
    shootButton->SetInteractable(false);
    hints->ShowIntro("ftue_manualaim_aim_label");
}

void ManualAimHUD::OnMinigameActivation() {
    AGameHUD::OnMinigameActivation();
    isAiming = true;
    shootButton->SetInteractable(true);
    hints->ShowStarted("ftue_manualaim_shoot_label");
    hints->ShowShootTooltip("ftue_manualaim_shoot_tooltip");
}

void ManualAimHUD::OnMinigameFinished(bool isSuccess) {
    AGameHUD::OnMinigameFinished(isSuccess);
    // They stay where the shot saw them, and do not follow the bullet's camera.
    ringsOrgan = {};
    shootButton->SetInteractable(false);
    SetActive(input, false);
    hints->Hide();
}

void ManualAimHUD::OnFrame() {
    // A press alone does not start the aim, only a pull does: who presses and holds is told so, and the picture of
    // the stick would hide the real one where it comes up.
    if (isAiming) return;
    const bool isPressed = input->IsInputPressed();
    if (isPressed == std::exchange(isHolding, isPressed)) return;
    stickGhost->SetActive(!isPressed);
    startHint->SetId(isPressed ? "hunt_hint_stick_drag" : "hunt_hint_stick_start");
}

void ManualAimHUD::OnLateFrame() {
    // The minigame places the rings in its step, before the view turns and sways and the animals are posed for the
    // picture: they trailed the head by a frame's turn while the player panned.
    if (ringsOrgan) PlaceRingsOn(*ringsOrgan);
}

void ManualAimHUD::ShowShotAdvice(bool isOnTarget) const {
    hints->ShowStarted(isOnTarget ? "ftue_manualaim_on_target_label" : "ftue_manualaim_off_target_label");
    hints->ShowShootTooltip(isOnTarget ? "ftue_manualaim_on_target_tooltip" : "ftue_manualaim_off_target_tooltip");
}

void ManualAimHUD::ShowAnimalsOutOfSight(int verticalSide) const {
    const char* hint = verticalSide > 0   ? "hunt_hint_manual_above"
                       : verticalSide < 0 ? "hunt_hint_manual_below"
                                          : "hunt_hint_manual";
    if (aimingHint->Id() != hint) aimingHint->SetId(hint);
}

bool ManualAimHUD::IsInputPressed(float deadzone) const {
    return deadzone == 0 ? input->IsInputPressed() : glm::length(input->GetInputVector()) >= deadzone;
}

Vec2 ManualAimHUD::RecalculateDistanceFromHeart(Ref<Animal> animal) const {
    return animal ? PlaceRingsOn(*animal->lungs) : Vec2(0);
}

Vec2 ManualAimHUD::RecalculateDistanceFromHead(Ref<Animal> animal) const {
    return animal ? PlaceRingsOn(*animal->head) : Vec2(0);
}

Vec2 ManualAimHUD::PlaceRingsOn(const SceneObject& organ) const {
    ringsOrgan = &organ;
    const Vec2 offset = OffsetFromCrosshair(organ);
    goal->SetAnchoredPosition(offset);
    // Beyond the scope's glass the rings would stand on the blurred surround, on an animal that the scope does not
    // show.
    SetActive(goal, IsOnGlass(offset));
    return offset;
}

bool ManualAimHUD::IsHeadOnGlass(Ref<Animal> animal) const {
    return animal && IsOnGlass(OffsetFromCrosshair(*animal->head));
}

bool ManualAimHUD::IsOnGlass(Vec2 offset) const {
    const Canvas& canvas = *GetComponent<Canvas>();
    return glm::length(offset) <= scopeRadius * canvas.PixelSize().y / canvas.ScaleFactor() / 2;
}

void ManualAimHUD::SetZoom(float zoom) {
    const float distance = settings->HeartDistance(zoom) * HeartIncreaseStat();
    for (GameplayRing* ring : {&gameplayRingGoal, &gameplayRingGoalFill, &gameplayRingBlinkerFollow})
        ring->FixDistance(distance);
    zoomGauge->SetProgress(zoom);
}

}  // namespace vantel
