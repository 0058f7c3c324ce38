/*
 * Moves the scope and the location's camera during a minigame, driven by the hunt's events. One
 * component turns the camera by two random waves: pointer updates set their speed and strength,
 * and progress updates apply them and zoom the scope. The other moves the loaded scope by Perlin
 * noise in each frame, from its setup to the end of the minigame. Both write absolute local
 * values, so nothing adds up from frame to frame.
 */
#include "hunt/weapons/ScopeShakers.h"

#include "engine/render/Camera.h"
#include "hunt/HuntContext.h"
#include "hunt/HuntEvents.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/weapons/Scope.h"
#include "meta/equipment/EquipmentManager.h"

namespace vantel {
namespace {

constexpr float trembleDegrees = 0.2f;

/// Asked anew in each hunt, because the binding changes between them.
const ScopeShakeParams& Params() {
    return HuntContext::Current().CurrentSettings().scopeShakeParams;
}

SceneObject& CameraObject() {
    return Manager::m.cameraManager->locationCamera->Host();
}

}  // namespace

void ScopeShaker::OnCreate() {
    // Off until a minigame begins. The events reach a disabled component too, which is how the
    // activation can switch it on.
    SetEnabled(false);
    MinigameEvents::onMinigameActivation.Add(this, &ScopeShaker::OnMinigameActivation);
    MinigameEvents::onProgressUpdate.Add(this, &ScopeShaker::OnProgressUpdate);
    MinigameEvents::onPointerUpdate.Add(this, &ScopeShaker::OnPointerUpdate);
    MinigameEvents::onMinigameFinished.Add(this, &ScopeShaker::OnMinigameFinished);
}

void ScopeShaker::OnMinigameActivation() {
    // Enabling also returns the host to its local origin, through OnEnable.
    SetEnabled(Params().isEnabled);
    xShake.Reset();
    yShake.Reset();
}

void ScopeShaker::OnPointerUpdate(float position) {
    shakeSpeed = Params().shakeSpeedCurve.Evaluate(position);
    shakeStrength = Params().shakeStrengthCurve.Evaluate(position);
}

void ScopeShaker::OnProgressUpdate(float fill, bool /*isInComboZone*/) {
    if (!Params().isEnabled) return;
    // While disabled or on an inactive object, it levels the camera instead of leaving the last
    // tremble in place.
    if (!IsActiveAndEnabled()) return CameraObject().SetLocalEuler(Vec3(0));
    const float pitch = xShake.GetValue(shakeSpeed);
    const float yaw = yShake.GetValue(shakeSpeed);
    // With a pitch wave of 0.5 and a strength of 2, the camera pitches by 0.5 * 0.2 * 2 = 0.2
    // degrees.
    CameraObject().SetLocalEuler(Vec3(pitch, yaw, 0) * trembleDegrees * shakeStrength);
    Host().SetLocalPosition({0, 0, Params().scopeZoomCurve.Evaluate(fill)});
}

void ScopeShaker::OnMinigameFinished() {
    if (!IsEnabled()) return;
    SetEnabled(false);
    // Left as they are, the next hunt would begin with a crooked camera and a distant scope.
    CameraObject().SetLocalEuler(Vec3(0));
    Host().SetLocalPosition(Vec3(0));
}

void ScopeShakerPerlin::Setup(ScopeShakeParams shakeParams, PerlinScopeShakeParams drift) {
    param = std::move(shakeParams);
    settings = drift;
    running = true;
    fillProgress = 0;
    MinigameEvents::onMinigameActivation.AddOnce(this, &ScopeShakerPerlin::OnMinigameActivation);
    MinigameEvents::onProgressUpdate.AddOnce(this, &ScopeShakerPerlin::OnMinigameProgressUpdate);
    MinigameEvents::onMinigameFinished.AddOnce(this, &ScopeShakerPerlin::OnMinigameFinished);
    // Taken once a scope: taken in every hunt, each one's last drift would be added to the next.
    const Ref<SceneObject> loaded = &Manager::m.equipmentManager->Scope()->Host();
    if (std::exchange(scope, loaded) != loaded) initialScopeOffset = loaded->LocalPosition();
}

void ScopeShakerPerlin::OnMinigameFinished() {
    running = false;
    MinigameEvents::onMinigameActivation.RemoveAll(this);
    MinigameEvents::onProgressUpdate.RemoveAll(this);
    MinigameEvents::onMinigameFinished.RemoveAll(this);
    // The scope stays where the drift left it when the minigame finishes, and goes back only once
    // the gameplay ends.
    GameplayEvents::onGameplayEnd.AddOnce(this, &ScopeShakerPerlin::PutScopeBack);
}

void ScopeShakerPerlin::PutScopeBack() {
    if (scope) scope->SetLocalPosition(initialScopeOffset);
}

void ScopeShakerPerlin::OnFrame() {
    if (!running || !scope) return;
    const float time = static_cast<float>(Time::Unscaled()) * settings.perlinRes;
    // Noise from 0 to 1 becomes -1 to 1, so that 0.75 gives 0.5 and the drift goes both ways. The
    // samples run along different axes of the noise, so x and y do not share one value.
    const Vec2 drift =
        (2.0f * Vec2(PerlinNoise(time, 0), PerlinNoise(0, time)) - 1.0f) * settings.maxPower * power * mainPower;
    const SceneObject& eye = Manager::m.cameraManager->CurrentMinigameCamera()->Host();
    // The sum of the eye's axes, brought into the scope's space, scales the offset by component:
    // drift in x and y, zoom in z.
    const Vec3 axes = TransformVector(scope->WorldToLocal(), eye.Right() + eye.Up() + eye.Forward());
    scope->SetLocalPosition(initialScopeOffset +
                            axes * Vec3(drift, zoomOutPower * param.scopeZoomCurve.Evaluate(fillProgress)));
}

}  // namespace vantel
