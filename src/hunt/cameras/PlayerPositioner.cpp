/*
 * Turns the camera rig once a frame from at most one current behaviour, either a turn towards a
 * target or the following of one, and holds the last rotation when there is none. The transition
 * and follow calls set a behaviour up and make it current; OnFrame then asks it for a rotation,
 * applies the eased aim offset and writes the result. What was written becomes the held rotation,
 * so the view stays put when a behaviour ends.
 */
#include "hunt/cameras/PlayerPositioner.h"

#include "engine/math/Random.h"
#include "hunt/GameplaySettings.h"
#include "hunt/HuntContext.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"

namespace vantel {

void PlayerPositioner::SetDefaultPosition() {
    Host().SetPosition(Manager::m.locationManager->CurrentLocation()->playerPosition);
    ResetRotation();
}

void PlayerPositioner::SetPositionAndRotation(const SceneObject& target) {
    // Read first: the target may hang below the rig.
    const Quat rotation = target.Rotation();
    Host().SetPosition(target.Position());
    Hold(rotation);
}

void PlayerPositioner::Hold(Quat rotation) {
    Host().SetRotation(rotation);
    previousRotation = rotation;
    ClearOffset();
}

void PlayerPositioner::ClearOffset() {
    offsetCo.Stop();
    offset = Quat();
}

void PlayerPositioner::TransitionToAnimal(Ref<SceneObject> target, Callback<> startAiming,
                                          Callback<> onAnimalTargetted) {
    const GameplaySettings& settings = HuntContext::Current().CurrentSettings();
    pointTargetter.Setup(target, settings.transitionToAnimalCurve, settings.transitionToAnimalStartAimingPercentage,
                         std::move(startAiming), std::move(onAnimalTargetted));
    ChangeBehaviour(&pointTargetter);
}

void PlayerPositioner::TransitionToNextAnimal(Ref<SceneObject> target, Callback<> startAiming,
                                              Callback<> onAnimalTargetted) {
    const GameplaySettings& settings = HuntContext::Current().CurrentSettings();
    const float aimingShare =
        settings.hideWeaponOnTransition ? settings.transitionToNextAnimalStartAimingPercentage : 1;
    pointTargetter.Setup(target, settings.transitionToNextAnimalCurve, aimingShare, std::move(startAiming),
                         std::move(onAnimalTargetted));
    ChangeBehaviour(&pointTargetter);
}

void PlayerPositioner::FollowPoint(Ref<SceneObject> target) {
    pointFollower.Setup(target);
    ChangeBehaviour(&pointFollower);
}

void PlayerPositioner::SetOffset(float minOffset, float maxOffset, float time) {
    offsetCo.Stop();
    // The direction is in radians, the size in degrees. A size of 2 gives (2, 0, 0) for direction
    // 0 and (0, 2, 0) for a quarter turn.
    const float direction = Random::Shared().Range(0.0f, 2 * pi);
    const float degrees = Random::Shared().Range(minOffset, maxOffset);
    offsetCo =
        StartRoutine(EaseOffsetIn(FromEuler(std::cos(direction) * degrees, std::sin(direction) * degrees, 0), time));
}

Routine PlayerPositioner::EaseOffsetIn(Quat wanted, float time) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums the frames' times, it counts no steps
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        offset = Lerp(Quat(), wanted, elapsed / time);
        co_await NextFrame{};
    }
    // The loop stops short of the full share, and with a time of zero it never runs, so the goal
    // itself is set here.
    offset = wanted;
}

void PlayerPositioner::StopCurrentBehaviour() {
    ClearOffset();
    ChangeBehaviour(nullptr);
}

void PlayerPositioner::ResetAfterFollow() {
    SetEnabled(true);
    // OnEnable clears the held rotation, so the rig's present one is taken up only after enabling.
    previousRotation = Host().Rotation();
}

void PlayerPositioner::RestoreRotation() {
    previousRotation = storedRotation;
    Host().SetRotation(storedRotation);
}

void PlayerPositioner::ChangeBehaviour(CameraBehaviour* behaviour) {
    // The member changes first, so whatever OnStopCurrent calls already finds the new behaviour in
    // place.
    if (CameraBehaviour* old = std::exchange(currentBehaviour, behaviour)) old->OnStopCurrent();
    if (behaviour != nullptr) behaviour->OnBecomeCurrent();
}

void PlayerPositioner::OnDisable() {
    ChangeBehaviour(nullptr);
}

void PlayerPositioner::OnFrame() {
    // A lost target is caught before the behaviour is asked for anything, and the offset goes with
    // it. A behaviour that merely finishes leaves the offset alone.
    if (currentBehaviour != nullptr && !currentBehaviour->target) StopCurrentBehaviour();
    if (currentBehaviour != nullptr && currentBehaviour->IsFinished()) ChangeBehaviour(nullptr);

    // The held rotation has the offset in it already.
    const Vec3 angles =
        ToEuler(currentBehaviour != nullptr ? currentBehaviour->GetRotation() * offset : previousRotation);
    // The offset can tilt the view when it is multiplied in, so roll is forced to zero.
    Host().SetEuler({angles.x, angles.y, 0});
    previousRotation = Host().Rotation();
}

}  // namespace vantel
