/*
 * Switches the scope's picture through its animator and, late in each frame, passes the animated
 * blur factor to the current location's blur cube and the animated field of view to the camera
 * manager.
 */
#include "hunt/weapons/Scope.h"

#include "engine/animation/Animator.h"
#include "hunt/cameras/CameraManager.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "locations/atmosphere/BlurCube.h"

namespace vantel {
namespace {

constexpr AnimatorId visible = "Visible";

Ref<Location> CurrentLocation() {
    return Manager::m.locationManager ? Manager::m.locationManager->CurrentLocation() : nullptr;
}

Ref<BlurCube> CurrentBlurCube() {
    return CurrentLocation() ? CurrentLocation()->blurCube : nullptr;
}

}  // namespace

void Scope::SetVisibility(bool value) {
    animator->SetBool(visible, value);
    if (const auto blurCube = CurrentBlurCube()) blurCube->SetEnabled(true);
}

void Scope::DisableBlur() {
    if (const auto blurCube = CurrentBlurCube()) blurCube->SetEnabled(false);
    // Cleared as well, or the next late frame would hand the old blur to the cube again.
    blurFactor = 0;
}

void Scope::OnEnable() {
    animator->Update(0);
}

void Scope::OnLateFrame() {
    // A location without a blur cube still gets the field of view; without a location neither
    // value is passed on.
    if (!Manager::m.cameraManager || !CurrentLocation()) return;
    if (const auto blurCube = CurrentBlurCube()) blurCube->SetBlurFactor(blurFactor);
    Manager::m.cameraManager->SetInterpolatedLobbyFov(fov);
}

}  // namespace vantel
