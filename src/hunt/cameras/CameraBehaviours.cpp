/*
 * Works out where the rig looks from the direction to a target. A turn records its starting angles
 * when it becomes current, then blends from them to a direction measured anew at each call, so a
 * moving target is still met.
 */
#include "hunt/cameras/CameraBehaviours.h"

#include "engine/render/Camera.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"

namespace vantel {

Quat CameraBehaviour::TowardsTarget() const {
    return LookRotation(target->Position() - playerPositioner.Host().Position());
}

void PointTargetter::Setup(Ref<SceneObject> wanted, Curve turnCurve, float aimingShare, Callback<> whenAimingStarts,
                           Callback<> whenTargetted) {
    target = wanted;
    curve = std::move(turnCurve);
    startAimingPercentage = aimingShare;
    onStartAiming = std::move(whenAimingStarts);
    onTargetted = std::move(whenTargetted);
    initialLensShift = Manager::m.cameraManager->locationCamera->lensShift;
}

void PointTargetter::OnBecomeCurrent() {
    startRotation = SignedEuler(playerPositioner.Host().Rotation());
    // One frame below zero: the first GetRotation in the same frame adds the delta back and
    // evaluates the curve at 0.
    currentTime = -Time::UnscaledDelta();
}

void PointTargetter::OnStopCurrent() {
    // A copy, because the callback may set this turn up anew.
    if (const Callback<> callback = onTargetted; target) callback();
}

Quat PointTargetter::GetRotation() {
    const Vec3 look = SignedEuler(TowardsTarget());
    currentTime += Time::UnscaledDelta();
    const float share = curve.EndTime() > 0 ? currentTime / curve.EndTime() : std::numeric_limits<float>::max();
    // Emptied before it runs, so it fires once per Setup. With a share of 0.6 and a two-second
    // curve, that is just after 1.2 seconds.
    if (share > startAimingPercentage) std::exchange(onStartAiming, {})();
    Manager::m.cameraManager->locationCamera->lensShift = Lerp(initialLensShift, Vec2(0), share);
    return FromEuler(Lerp(startRotation, look, curve.Evaluate(currentTime)));
}

}  // namespace vantel
