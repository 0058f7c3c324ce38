/*
 * Sways the aim in three separate ways: by two random waves, by a pull that a minigame sets, and
 * by a push in a wandering direction. Events and UpdateConfig calls store strengths and targets,
 * and the late step of the frame turns the rig by them. Except in SET mode, the turn is added to
 * the rotation that the rig already has, so it would pile up if the rig were not set anew in each
 * frame.
 */
#include "hunt/weapons/WeaponShakers.h"

#include "core/content/ContentManager.h"
#include "hunt/GameplaySettings.h"
#include "hunt/HuntContext.h"
#include "hunt/HuntEvents.h"

namespace vantel {
namespace {

constexpr float fadeSeconds = 0.8f;
/// Degrees of pitch and yaw at a distance of 1.
const Vec2 radialReach{6, 4};

const GameplaySettings& Settings() {
    return HuntContext::Current().CurrentSettings();
}

void Turn(SceneObject& object, Vec2 pitchAndYaw) {
    // Multiplied on the right, so the angles turn the object about its own axes.
    object.SetRotation(object.Rotation() * FromEuler(Vec3(pitchAndYaw, 0)));
}

Vec3 WithoutRoll(Vec3 angles) {
    return {angles.x, angles.y, 0};
}

}  // namespace

void WeaponShaker::OnCreate() {
    // Whether it sways is asked anew in each hunt, because the binding changes between them.
    MinigameEvents::onProgressUpdate.Add(this, &WeaponShaker::OnProgressUpdate);
    MinigameEvents::onPointerUpdate.Add(this, &WeaponShaker::OnPointerUpdate);
}

void WeaponShaker::OnEnable() {
    verticalShake.Reset();
    horizontalShake.Reset();
    shakeDamping = pointerDamping = strength = timeScale = 1;
}

void WeaponShaker::SetSwaying(bool swaying) {
    // A fade still running would disable the component again after it was switched on.
    StopAllRoutines();
    // Off first, so that OnEnable runs even if the component was on, and resets the waves and the
    // damping that a fade had lowered.
    SetEnabled(false);
    SetEnabled(swaying);
}

void WeaponShaker::OnProgressUpdate(float progress, bool /*isInComboZone*/) {
    if (Settings().weaponShakerEnabled)
        shakeDamping = Settings().weaponShakerDampingCurve.Evaluate(progress) * pointerDamping;
}

void WeaponShaker::OnPointerUpdate(float ptrPosition) {
    const GameplaySettings& settings = Settings();
    // Eases towards the curve's value and takes effect with the next progress update. With an
    // inertia of 5 and a frame of 0.02 seconds it covers a tenth of the gap: from 1 towards 0.5,
    // it reaches 0.95.
    pointerDamping = Lerp(pointerDamping, settings.weaponShakeScaleWithPointer.Evaluate(ptrPosition),
                          settings.weaponShakeScaleInertia * Time::UnscaledDelta());
}

void WeaponShaker::Sway() {
    const float pitch = horizontalShake.GetValue(timeScale) * shakeStrength.y;
    const float yaw = verticalShake.GetValue(timeScale) * shakeStrength.x;
    Turn(Host(), Vec2(pitch, yaw) * strength * shakeDamping);
    // Pitch and yaw combined on a rig that is already turned also tilt the horizon, so the roll is
    // taken out.
    Host().SetEuler(WithoutRoll(Host().Euler()));
}

void WeaponShaker::HideAnim() {
    StopAllRoutines();
    if (Host().IsActiveInHierarchy()) {
        StartRoutine(FadeOut());
    } else {
        SetEnabled(false);
    }
}

Routine WeaponShaker::FadeOut() {
    const float from = shakeDamping;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums the frames' times, it counts no steps
    for (float elapsed = 0; elapsed < fadeSeconds; elapsed += Time::UnscaledDelta()) {
        // Fades from the present damping, not from 1, so the sway does not jump: from 0.5, it is
        // at 0.375 after 0.2 seconds.
        shakeDamping = Lerp(from, 0, elapsed / fadeSeconds);
        co_await NextFrame{};
    }
    shakeDamping = 0;
    SetEnabled(false);
}

void WeaponShakerLW::Setup(Curve multiplierCurve) {
    MinigameEvents::onMinigameFinished.AddOnce(this, &WeaponShakerLW::OnMinigameFinished);
    MinigameEvents::onProgressUpdate.AddOnce(this, &WeaponShakerLW::OnProgressUpdate);
    maxDiffPerUpdate = Manager::m.contentManager->Content().settings.maxDiffPerUpdate;
    // With a widest field of view of 30 and a scope's of 10, a strength of (6, 4) grows to (18,
    // 12).
    shakeStrengthMax = shakeStrength * Settings().scopeMaxFieldOfView / Settings().scopeFieldOfView;
    startingRotation.reset();
    progressMultiplierCurve = std::move(multiplierCurve);
    running = true;
    currentPos = Vec2(0);
    // Comes last, because it reads the curve and the largest strength set above. Without it the
    // first frames would use the values of the previous minigame.
    OnProgressUpdate(0, false);
}

void WeaponShakerLW::OnProgressUpdate(float progress, bool /*isInComboZone*/) {
    progressMultiplier = progressMultiplierCurve.Evaluate(progress);
    currentStrenth =
        Lerp(shakeStrength, shakeStrengthMax, mode == Mode::SET ? 1 : Settings().scopeFovCurve.Evaluate(progress));
}

void WeaponShakerLW::UpdateConfig(Vec2 pos) {
    // An upward pull becomes negative pitch: at a strength of (6, 4), a position of (0.5, 1) aims
    // for a pitch of -4 and a yaw of 3. The step below limits how fast the view gets there.
    const Vec3 target(-pos.y * currentStrenth.y, pos.x * currentStrenth.x, 0);
    currentPos = MoveTowards(Vec3(currentPos, 0), target, maxDiffPerUpdate * Time::UnscaledDelta());
}

void WeaponShakerLW::OnLateFrame() {
    if (!running) return;
    if (mode == Mode::ADD) {
        Turn(Host(), currentPos * progressMultiplier);
    } else if (!startingRotation) {
        // The first late frame after Setup only records the rotation. Later ones turn from that
        // record, so the pull does not add up on a rig that nothing else resets.
        startingRotation = Host().Rotation();
    } else {
        Host().SetRotation(*startingRotation * FromEuler(Vec3(currentPos, 0)));
        Host().SetLocalEuler(WithoutRoll(Host().LocalEuler()));
    }
}

void WeaponShakerLW::OnMinigameFinished() {
    running = false;
    MinigameEvents::onMinigameFinished.RemoveAll(this);
    MinigameEvents::onProgressUpdate.RemoveAll(this);
}

void WeaponShakerLW::ForceStop() {
    running = false;
    // In ADD mode there is no recorded rotation to return to.
    if (mode == Mode::SET && startingRotation) Host().SetRotation(*startingRotation);
}

void WeaponShakerRadial::OnCreate() {
    MinigameEvents::onMinigameFinished.Add(this, [this] { running = false; });
}

void WeaponShakerRadial::UpdateConfig(float newDistance, float newFrequency, float newRotateSpeed) {
    distance = newDistance;
    frequency = newFrequency;
    rotateSpeed = newRotateSpeed;
}

void WeaponShakerRadial::OnLateFrame() {
    if (!running) return;
    const float wander = angleSpeedCurve.Evaluate(PerlinNoise(static_cast<float>(Time::Unscaled()) * frequency, 0));
    // A wander of 0.5 holds the direction. At 0.75 and a speed of 0.04, the angle grows by 0.04 *
    // 0.25 * 2 = 0.02 radians in this frame.
    currentAngle += rotateSpeed * (wander - 0.5f) * 2;
    Turn(Host(), Vec2(std::sin(currentAngle), std::cos(currentAngle)) * radialReach * distance);
}

}  // namespace vantel
