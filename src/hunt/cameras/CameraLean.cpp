/*
 * Adds the device's turn since the last frame and the first finger's swipe to a kept rotation,
 * then limits, damps and applies it. Nothing moves until Activate has supplied settings. Damping
 * also switches the component, and enabling it resets the lean, so a rotation to be kept has to be
 * set after that.
 */
#include "hunt/cameras/CameraLean.h"

#include "core/Game.h"
#include "core/content/ContentManager.h"
#include "engine/input/Input.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "locations/LocationManager.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

/// For a location that runs without the game, and so without content.
constexpr float defaultGyroSensitivity = 0.15f;

float GyroSensitivity() {
    if (!Game::Instance()) return defaultGyroSensitivity;
    return Manager::m.contentManager->Content().minigame.summaryLookAroundSettings.gyroSensitivity;
}

}  // namespace

bool CameraLean::IsCurrentWindowEligable() {
    const Ref<WindowManager>& windows = Manager::m.windowManager;
    return windows && (windows->IsCurrentWindow(WindowKind::Main) || windows->IsCurrentWindow(WindowKind::Duel) ||
                       windows->IsCurrentWindow(WindowKind::DuelWaiting));
}

void CameraLean::OnCreate() {
    if (!Game::Instance()) return;
    Game::Get<LocationManager>()->onLocationVisibilityChanged.Add(
        this, [this](bool visible) { SetDamping(visible ? 1 : 0); });
}

void CameraLean::SetDamping(float value) {
    damping = value;
    SetEnabled(value != 0);
}

void CameraLean::ResetPosition() {
    // Taking the present attitude as the reference keeps turns made while this was off from making
    // the view jump.
    previousGyro = Input::GyroAttitude();
    previousRotation = Quat();
    Host().SetLocalRotation(previousRotation);
}

void CameraLean::Activate(const LookAroundSettings& settings) {
    ResetPosition();
    SetDamping(1);
    currentSettings = settings;
}

void CameraLean::AlignWithPositioner(PlayerPositioner& positioner) {
    // The rig's rotation is read first, because the rig is then sent back to its default.
    previousRotation = positioner.Host().LocalRotation();
    Host().SetLocalRotation(previousRotation);
    positioner.SetDefaultPosition();
}

void CameraLean::StartDamping(PlayerPositioner& positioner) {
    // The rig copies the leaning view before the lean is cleared; the other order would lose the
    // turn.
    positioner.SetPositionAndRotation(Host());
    Host().SetLocalRotation(Quat());
    SetDamping(0);
}

Routine CameraLean::StartDampingCo(float dampingTime) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums the frames' times, it counts no steps
    for (float elapsed = 0; elapsed < dampingTime; elapsed += Time::UnscaledDelta()) {
        // With a time of 2 seconds, the damping is 0.75 after 0.5 seconds. The loop stops short of
        // 0, hence the last call below.
        SetDamping(1 - elapsed / dampingTime);
        co_await NextFrame{};
    }
    SetDamping(0);
}

void CameraLean::OnFrame() {
    if (!currentSettings || (Game::Instance() && !IsCurrentWindowEligable())) return;

    const Quat attitude = Input::GyroAttitude();
    const Vec3 turned = SignedEuler(GyroToScene(glm::inverse(std::exchange(previousGyro, attitude)) * attitude));
    Quat turn = FromEuler(Vec3(turned.x, turned.y, 0) * GyroSensitivity());
    if (Input::TouchCount() > 0) {
        const Vec2 swipe = Input::Touches().front().delta * currentSettings->swipeSensitivity;
        turn *= FromEuler(-swipe.y, swipe.x, 0);
    }
    // Signed angles are needed because the limits lie on both sides of zero.
    const Vec3 wanted = SignedEuler(previousRotation * turn);
    const Vec3 limited(Clamp(wanted.x, -currentSettings->maxLeanUp, currentSettings->maxLeanDown),
                       Clamp(wanted.y, -currentSettings->maxLeanLeft, currentSettings->maxLeanRight), 0);
    // The limited value is what is kept, so movement past a limit does not pile up. Damping
    // compounds: without input, a lean of 10 degrees at 0.5 becomes 5, then 2.5.
    previousRotation = FromEuler(limited * damping);
    Host().SetLocalRotation(previousRotation);
}

}  // namespace vantel
