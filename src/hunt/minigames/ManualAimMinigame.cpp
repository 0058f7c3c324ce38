#include "hunt/minigames/ManualAimMinigame.h"

#include "engine/render/Camera.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/flows/MultiAnimalGameplayFlow.h"
#include "hunt/hud/GameHUDCommon.h"
#include "hunt/hud/ManualAimHUD.h"
#include "hunt/minigames/MinigameSettings.h"
#include "hunt/minigames/OrganHitInfo.h"
#include "hunt/weapons/WeaponShakers.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "meta/Common.h"

namespace vantel {
namespace {

/// Degrees up and down, and beyond the lobby's limits to the sides.
constexpr float maxPitch = 30;
constexpr float extraYaw = 20;
/// Beyond the farthest animal, so that its head too can be brought under the crosshair.
constexpr float animalYawMargin = 10;

CameraManager& Cameras() {
    return *Manager::m.cameraManager;
}

float AngleFromCrosshair(const Ref<Animal>& animal) {
    const SceneObject& camera = Cameras().locationCamera->Host();
    return Angle(camera.Forward(), animal->lungs->Position() - camera.Position());
}

/// Fine near the middle, and ever quicker once the stick is pulled beyond its rim.
float ProgressiveTurn(float deflection) {
    return Lerp(deflection, 1, 0.37f) * std::pow(deflection, Clamp01(deflection - 1) * 0.9f + 1.2f) / 3.1f;
}

}  // namespace

void ManualAimMinigame::StartMinigame(Ref<AGameHUD> hud, std::vector<Ref<Animal>> preys) {
    animals = std::move(preys);
    gameHUD = hud.As<ManualAimHUD>();
    settings = Flow().SettingsAs<ManualMultiGameplaySettings>();
    SetEnabled(true);
    isInsideRing = isActivated = false;
    zoomTime = lookAwayTime = 0;
    advisedOnTarget.reset();
    namedAnimal = {};
    gameHUD->shootButton->SetOnClick(this, &ManualAimMinigame::ShootClicked);
    gameHUD->SetZoom(0);
}

Ref<Animal> ManualAimMinigame::GetClosestAnimal() const {
    return animals.empty() ? nullptr : std::ranges::min(animals, {}, AngleFromCrosshair);
}

void ManualAimMinigame::OnFrame() {
    std::erase_if(animals, [](const Ref<Animal>& animal) { return !animal; });
    // The animal that a shot would hit comes first: one whose lungs were nearer the crosshair, behind it or beside
    // it, had its name and the rings while the shot went to the other.
    const Ref<Animal> underCrosshair = AnimalUnderCrosshair();
    UpdateShotAdvice(underCrosshair);
    if (const Ref<Animal> closest = underCrosshair ? underCrosshair : GetClosestAnimal()) {
        const float angle = underCrosshair ? 0 : AngleFromCrosshair(closest);
        UpdateSonar(closest, angle);
        if (isActivated) UpdateZoom(angle);
        const bool isInside = glm::length(gameHUD->RecalculateDistanceFromHead(closest)) < gameHUD->GoalRadius();
        if (isInside != std::exchange(isInsideRing, isInside)) gameHUD->BlinkGoal();
    }
    if (!isActivated && gameHUD->IsInputPressed(settings->inputDeadzone)) Activate();
    if (isActivated) UpdateAim();
    UpdateSway();
    UpdateIndicators();
}

void ManualAimMinigame::OnLateFrame() {
    SceneObject& rig = Cameras().playerPositioner->Host();
    rig.SetEuler({rig.Euler().x, rig.Euler().y, 0});
}

void ManualAimMinigame::UpdateSonar(Ref<Animal> closest, float angle) {
    const auto* sonar = dynamic_cast<MultiAnimalGameplayFlow&>(Flow()).GetSonarData(closest);
    if (!sonar) return;
    if (angle > settings->sonarMaxAngle) {
        // The card names the animal that the rings stand on while the scope shows them, beyond the sonar's reach too:
        // it went blank while the player panned with an animal in sight.
        if (!gameHUD->IsHeadOnGlass(closest)) {
            gameHUD->common->HideAnimal();
            namedAnimal = {};
        } else if (closest != std::exchange(namedAnimal, closest)) {
            gameHUD->common->ShowAnimal(closest->AnimalModel().get());
        }
        if (sonar->max_points() != 0) gameHUD->common->ShowSonarCTA();
        previousClosestAnimal = {};
    } else if (closest != std::exchange(previousClosestAnimal, closest)) {
        gameHUD->SetSonar(sonar->min_points(), sonar->max_points(), closest->AnimalModel().get());
        namedAnimal = closest;
    }
}

void ManualAimMinigame::UpdateZoom(float angle) {
    const float fullZoomTime = settings->zoomCurve.EndTime();
    if (angle <= settings->zoomInMaxAngle) {
        zoomTime = std::min(zoomTime + Time::Delta(), fullZoomTime);
        lookAwayTime = 0;
    } else {
        lookAwayTime += Time::Delta();
        if (lookAwayTime > settings->zoomOutTimeDelay) zoomTime = std::max(0.0f, zoomTime - Time::Delta());
    }
    SetZoom(Clamp01(settings->zoomCurve.Evaluate(zoomTime)));
    gameHUD->SetZoom(InverseLerp(0, fullZoomTime, zoomTime));
}

void ManualAimMinigame::Activate() {
    PlayerPositioner& rig = *Cameras().playerPositioner;
    isActivated = true;
    previousRotation = rig.PreviousRotation();
    rig.SetEnabled(false);
    onMinigameActivation();
}

void ManualAimMinigame::UpdateAim() {
    const Vec2 input = gameHUD->GetPlayerInputVector2();
    const float deflection = glm::length(input);
    if (deflection >= settings->inputDeadzone) {
        const float pace = Tuning().improvedMultiAnimalGameplay ? ProgressiveTurn(deflection)
                                                                : InverseLerp(settings->inputDeadzone, 1, deflection);
        const float sensitivity =
            Lerp(settings->maxInputSensitivity, settings->minInputSensitivity, settings->zoomCurve.Evaluate(zoomTime));
        const Vec2 turn = Normalized(input) * pace * sensitivity;
        const Vec3 angles = ToEuler(previousRotation * FromEuler(-turn.y, turn.x, 0));
        const auto [leftmost, rightmost] = YawLimits();
        previousRotation = FromEuler(Clamp(DeltaAngle(0, angles.x), -maxPitch, maxPitch),
                                     Clamp(DeltaAngle(0, angles.y), leftmost, rightmost), 0);
    }
    Cameras().playerPositioner->Host().SetLocalRotation(previousRotation);
}

std::pair<float, float> ManualAimMinigame::YawLimits() const {
    // Preys may stand farther out than the lobby looks: the view snapped back from them at the first touch, and could
    // never reach them again.
    const LookAroundSettings& lean = Manager::m.locationManager->CurrentLocation()->lobbyLeanSettings;
    float leftmost = -extraYaw - lean.maxLeanLeft;
    float rightmost = lean.maxLeanRight + extraYaw;
    const SceneObject& rig = Cameras().playerPositioner->Host();
    const Ref<SceneObject> space = rig.Parent();
    const auto local = [&](Vec3 point) { return space ? space->InverseTransformPoint(point) : point; };
    for (const Ref<Animal>& animal : animals) {
        const Vec3 towards = local(animal->lungs->Position()) - local(rig.Position());
        const float yaw = std::atan2(towards.x, towards.z) * radToDeg;
        leftmost = std::min(leftmost, yaw - animalYawMargin);
        rightmost = std::max(rightmost, yaw + animalYawMargin);
    }
    return {leftmost, rightmost};
}

void ManualAimMinigame::UpdateSway() const {
    WeaponShaker& shaker = *Cameras().weaponShaker;
    const float strength = Lerp(settings->maxShakeStrength, settings->minShakeStrength, zoomTime);
    const float timeScale = Lerp(settings->maxShakeTimeScale, settings->minShakeTimeScale, zoomTime);
    shaker.strength = Lerp(shaker.strength, strength, Time::Delta());
    shaker.timeScale = Lerp(shaker.timeScale, timeScale, Time::Delta());
}

void ManualAimMinigame::UpdateIndicators() const {
    const Camera& camera = *Cameras().locationCamera;
    const Vec3 view = Normalized(ProjectOnPlane(camera.Host().Forward(), axis::up));
    int left = 0;
    int right = 0;
    // Up from the view, or down: beyond the pitch that a side indicator shows, a player turning left and right
    // never met the herd again.
    int vertical = 0;
    bool isOneInSight = false;
    for (const Ref<Animal>& animal : animals) {
        const auto [angle, point] = animal->ColliderHelper()->CalculateSmallestBBoxAngle(view);
        const float x = camera.WorldToViewportPoint(point).x;
        if (x >= 0 && x <= 1 && std::abs(angle) <= 90) {
            const float y = camera.WorldToViewportPoint(animal->lungs->Position()).y;
            isOneInSight = isOneInSight || (y >= 0 && y <= 1);
            vertical += y > 1 ? 1 : y < 0 ? -1 : 0;
            continue;
        }
        // The view cannot turn through the back, so the shorter way round may be the wrong one.
        const float fromForward =
            SignedAngle(axis::forward, Normalized(ProjectOnPlane(point - view, axis::up)), axis::up);
        const bool isWayBlocked = std::abs(fromForward - angle) > 180;
        ++((angle > 0) != isWayBlocked ? right : left);
    }
    gameHUD->animalPositionIndicators->RefreshIndicators(left, right);
    const int side = vertical > 0 ? 1 : vertical < 0 ? -1 : 0;
    gameHUD->ShowAnimalsOutOfSight(isOneInSight || left + right > 0 ? 0 : side);
}

Ref<Animal> ManualAimMinigame::AnimalUnderCrosshair() const {
    // The box of a nearer animal must not catch a shot that passes it and meets another.
    Ref<Animal> nearest;
    float distance = unlimitedDistance;
    for (const Ref<Animal>& animal : animals) {
        const OrganHitInfo shot = OrganHitInfo::FromRay(*animal);
        if (!shot.hit || shot.distance >= distance) continue;
        nearest = animal;
        distance = shot.distance;
    }
    return nearest ? nearest : OrganHitInfo::SimpleTest();
}

OrganHitInfo ManualAimMinigame::AimedShot(const Ref<Animal>& target) const {
    return target ? OrganHitInfo::FromRaycast(*target, gameHUD->RecalculateDistanceFromHeart(target),
                                              gameHUD->GoalRadius())
                  : OrganHitInfo();
}

void ManualAimMinigame::UpdateShotAdvice(const Ref<Animal>& underCrosshair) {
    if (!advisedOnTarget) return;
    const bool isOnTarget = AimedShot(underCrosshair).hit;
    if (isOnTarget != std::exchange(*advisedOnTarget, isOnTarget)) gameHUD->ShowShotAdvice(isOnTarget);
}

void ManualAimMinigame::ShootClicked() {
    // Clicks come before this frame's steps, so the camera still stands as the player saw it, sway included.
    const Ref<Animal> target = AnimalUnderCrosshair();
    const OrganHitInfo shot = AimedShot(target);
    if (!shot.hit && IsInTutorial()) {
        // The tutorial forgives it: nothing is fired, and the player must see why.
        advisedOnTarget = false;
        gameHUD->ShowShotAdvice(false);
        return;
    }

    gameHUD->ShowNotification(shot.NotificationId());
    comboPercent = shot.points;
    Cameras().playerPositioner->ResetAfterFollow();
    Flow().SetHuntedAnimal(shot.hit ? target : nullptr);
    FireOnShot(shot);
}

}  // namespace vantel
