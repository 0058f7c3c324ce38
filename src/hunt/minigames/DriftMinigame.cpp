/*
 * Prepares a hunt's animal, HUD, shakers and aggression, then supplies the steps that a derived
 * minigame calls each frame and on a shot. The derived class raises targetProgress; the shown fill
 * eases after it and sets the time scale. Shot advice stays silent until Shoot forgives a miss,
 * and UpdateShotAdvice keeps it current from then on.
 */
#include "hunt/minigames/DriftMinigame.h"

#include "engine/scene/Scene.h"
#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/hud/ShakeHUD.h"
#include "hunt/minigames/MinigameSettings.h"
#include "hunt/minigames/OrganHitInfo.h"
#include "hunt/weapons/ScopeShakers.h"
#include "hunt/weapons/WeaponShakers.h"

namespace vantel {
namespace {

constexpr float fillSnapDistance = 0.001f;

}  // namespace

void DriftMinigame::StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) {
    animal = prey;
    gameHUD = hud.As<ShakeHUD>();
    settings = Flow().SettingsAs<ShakeGameplaySettings>();
    Scenes::Find<ScopeShakerPerlin>()->Setup(settings->scopeShakeParams, settings->scopeShakeAlternativesParams);
    weaponShaker = Scenes::Find<WeaponShakerLW>();
    weaponShaker->mode = WeaponShakerLW::Mode::ADD;
    weaponShaker->Setup(settings->weaponShakeProgressMultiplier);
    animal->aggression.aggresionTimeScale = settings->aggressionTimescale;
    animal->aggression.ResetAggression();

    SetEnabled(true);
    advisedOnTarget.reset();
    wasInsideRing = false;
    targetProgress = 0;
    currentCameraMovementPosition = Vec2(0);
    SetFillProgress(0);
    gameHUD->SetCombo(0);
    gameHUD->RefreshHeart();
    gameHUD->SetVisualRingSize(0);
}

// Direction and strength are handled apart: a deflection of 0.5 gives a vector as long as the
// easing's value at 0.5, pointing the same way.
Vec2 DriftMinigame::EasedInput() const {
    const Vec2 input = gameHUD->GetPlayerInputVector2();
    return Normalized(input) * settings->inputEasing.Evaluate(glm::length(input));
}

void DriftMinigame::SetDrift(Vec2 drift) {
    currentCameraMovementPosition = drift;
    weaponShaker->UpdateConfig(drift);
}

void DriftMinigame::UpdateProgressLerp(float seconds) {
    EaseFillTowards(targetProgress, seconds * settings->stageZoomInSpeed, fillSnapDistance);
    // Read after the easing, so time slows with the fill on show and not with the earned one.
    SetTimeScale(settings->progressToTimeScale.Evaluate(FillProgress()));
}

std::optional<OrganHitInfo> DriftMinigame::Shoot() {
    const auto shot = OrganHitInfo::FromRaycast(*animal, gameHUD->RecalculateDistanceFromHeart(),
                                                gameHUD->gameplayRingGoal.CurrentRadius());
    Log::Warning("Points: {}", shot.points);
    // This leaves before resultingComboPercent is written, so a forgiven miss keeps the earlier
    // result. Outside the tutorial a miss goes on and is returned as a verdict whose hit is false.
    if (!shot.hit && IsInTutorial()) {
        // Nothing is fired, and the player must see why.
        advisedOnTarget = false;
        gameHUD->ShowShotAdvice(false);
        return std::nullopt;
    }
    gameHUD->ShowNotification(shot.NotificationId());
    resultingComboPercent = shot.points;
    return shot;
}

void DriftMinigame::UpdateShotAdvice() {
    if (!advisedOnTarget) return;
    // It says to shoot once the crosshair is in the goal ring, and takes that back only once a shot would miss.
    const float radius = gameHUD->gameplayRingGoal.CurrentRadius();
    const bool isOnTarget = *advisedOnTarget
                                ? OrganHitInfo::FromRaycast(*animal, gameHUD->DistanceFromHeart(), radius).hit
                                : glm::length(gameHUD->DistanceFromHeart()) < radius;
    // The HUD hears only of changes. Shoot has already shown the negative advice, so the first
    // call made here is the positive one.
    if (isOnTarget != std::exchange(*advisedOnTarget, isOnTarget)) gameHUD->ShowShotAdvice(isOnTarget);
}

}  // namespace vantel
