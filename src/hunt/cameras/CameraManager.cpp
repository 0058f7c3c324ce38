/*
 * Moves the hunt's view through lobby, scope, fail, bullet and summary states. Location events
 * supply the location camera, which is hung under the look-around, and each loaded bullet supplies
 * the bullet camera. Blur events open and close the scope, while the switch and finish methods
 * trade the two cameras. Fields of view come from the current location or the current flow's
 * settings, so a location has to be loaded before they are asked for.
 */
#include "hunt/cameras/CameraManager.h"

#include "core/Game.h"
#include "engine/render/Camera.h"
#include "hunt/GameplaySettings.h"
#include "hunt/HuntContext.h"
#include "hunt/cameras/CameraLean.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/weapons/Bullet.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/WeaponShakers.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "locations/atmosphere/ResolutionScaler.h"
#include "locations/batching/LocationBatcher.h"
#include "meta/equipment/EquipmentManager.h"

namespace vantel {
namespace {

/// A screen that is squarer than this counts as a tablet's.
constexpr float narrowestPhoneAspect = 1.5f;

Location& CurrentLocation() {
    return *Manager::m.locationManager->CurrentLocation();
}

const GameplaySettings& Settings() {
    return HuntContext::Current().CurrentSettings();
}

}  // namespace

void CameraManager::OnCreate() {
    Manager::OnCreate();
    Game::Get<EquipmentManager>()->onBulletLoaded.Add(this, &CameraManager::OnBulletLoaded);
    HuntView::Get().onBlurOpaque.Add(this, &CameraManager::OnBlurOpaque);
    HuntView::Get().onBlurTransparent.Add(this, &CameraManager::OnBlurTransparent);
    LocationManager& locations = *Game::Get<LocationManager>();
    locations.onLocationLoaded.Add(this, &CameraManager::OnLocationLoaded);
    locations.onLocationChanged.Add(this, &CameraManager::OnLocationChanged);
    locations.onLocationVisibilityChanged.Add(this, &CameraManager::OnLocationVisibilityChanged);
}

void CameraManager::OnLocationLoaded() {
    // The rig goes first: moved afterwards, it would carry the camera off its place.
    playerPositioner->SetDefaultPosition();
    cameraLean->ResetPosition();
    locationCamera = CurrentLocation().locationCamera;
    // Keeping the world placement leaves the camera where the location put it; the next line then
    // clears its angles so that it looks the way the lean does.
    locationCamera->Host().SetParent(&cameraLean->Host(), Keep::World);
    locationCamera->Host().SetLocalEuler(Vec3(0));
    locationCamera->Host().GetOrAddComponent<ResolutionScaler>();
    SetCurrentMinigameCamera(locationCamera);
    cameraLean->Activate(CurrentLocation().lobbyLeanSettings);
}

void CameraManager::OnLocationChanged() {
    // It lives under the rig, so it does not go with its scene.
    if (locationCamera) locationCamera->Host().Destroy();
}

void CameraManager::OnLocationVisibilityChanged(bool visible) {
    playerPosition->SetActive(visible);
    if (!visible) return;
    locationCamera->fieldOfView = LobbyFieldOfView();
    playerPositioner->ResetRotation();
    cameraLean->ResetPosition();
}

void CameraManager::OnBulletLoaded(Ref<Bullet> bullet) {
    bulletCamera = bullet->bulletCam;
}

void CameraManager::SetCameraState(ECameraState state) {
    // The new state is stored before the event, so listeners that read CameraState() see it.
    // Setting the same state again raises nothing.
    if (std::exchange(currentState, state) != state) onCameraStateChanged(state);
}

float CameraManager::LobbyFieldOfView() const {
    return CurrentLocation().lobbyFov;
}

void CameraManager::SetLobbyFieldOfView(float degrees) {
    CurrentLocation().lobbyFov = degrees;
    // In other states the camera keeps its width, and the new value is picked up on the return to
    // the lobby.
    if (currentState == ECameraState::LOBBY) locationCamera->fieldOfView = degrees;
}

float CameraManager::SummaryFieldOfView() const {
    return CurrentLocation().summaryFov;
}

void CameraManager::SetSummaryFieldOfView(float degrees) {
    CurrentLocation().summaryFov = degrees;
    if (currentState == ECameraState::SUMMARY) locationCamera->fieldOfView = degrees;
}

float CameraManager::ScopeFieldOfView() const {
    // A 4:3 screen has an aspect of 1.33 and takes the tablet value, which ignores the combo zoom;
    // 16:9, at 1.78, goes on to the blend.
    if (CurrentMinigameCamera()->Aspect() < narrowestPhoneAspect) return Settings().scopeFieldOfViewTablet;
    return Lerp(Settings().scopeFieldOfView, Settings().comboScopeFieldOfView, ComboZoomFactor);
}

float CameraManager::ScopeMaxFieldOfView() const {
    return Lerp(Settings().scopeMaxFieldOfView, Settings().comboScopeMaxFieldOfView, ComboZoomFactor);
}

float CameraManager::MinigameFov(float fill) const {
    // Unclamped, so the curve may overshoot: from 20 to 10 degrees, a curve value of 0.5 gives 15
    // and one of 1.2 gives 8.
    return LerpUnclamped(ScopeFieldOfView(), ScopeMaxFieldOfView(), Settings().scopeFovCurve.Evaluate(fill));
}

void CameraManager::SetInterpolatedLobbyFov(float factor) {
    // The smooth variant ends on the very value that OnBlurOpaque sets, so the view does not jump
    // even if the curve does not start at 0.
    const float opened = Settings().smoothFovOpening ? MinigameFov(0) : ScopeFieldOfView();
    locationCamera->fieldOfView = LerpUnclamped(LobbyFieldOfView(), opened, factor);
}

void CameraManager::SetInterpolatedMinigameFov(float factor) {
    locationCamera->fieldOfView = MinigameFov(factor);
}

void CameraManager::OnBlurOpaque() {
    SetInterpolatedMinigameFov(0);
    weaponShaker->SetSwaying(Settings().weaponShakerEnabled);
    isBlurOpaque = true;
    SetCameraState(ECameraState::SCOPE);
}

void CameraManager::OnBlurTransparent() {
    // The blur also clears when its location is unloaded.
    if (const Ref<Location> location = m.locationManager->CurrentLocation(); location && locationCamera) {
        locationCamera->fieldOfView = location->lobbyFov;
        if (location->vegetationBatcher) location->vegetationBatcher->zoomed = false;
    }
    // From here on the steps run without a location too, so the state returns to the lobby even
    // after an unload.
    if (weaponShaker->IsEnabled()) weaponShaker->HideAnim();
    isBlurOpaque = false;
    SetCameraState(ECameraState::LOBBY);
}

void CameraManager::SetWeaponVisibility(bool visible) {
    const Layer weapon = Layer::Named("Weapon");
    LayerMask& mask = locationCamera->cullingMask;
    // Just the weapon's layer changes; the rest of the camera's mask stays as it was.
    mask = visible ? mask.With(weapon) : mask.Without(weapon);
}

void CameraManager::SwitchToFailCam() {
    playerPositioner->StopCurrentBehaviour();
    weaponShaker->HideAnim();
    SetCameraState(ECameraState::FAIL);
}

// A bullet must have been loaded before, since OnBulletLoaded is what sets the bullet camera.
void CameraManager::SwitchToBulletCam() {
    locationCamera->SetEnabled(false);
    weaponShaker->SetSwaying(false);
    bulletCamera->SetEnabled(true);
    SetCurrentMinigameCamera(bulletCamera);
    playerPositioner->SetEnabled(false);
    SetCameraState(ECameraState::BULLET_CAM);
    // Kept for ResetLocationCamera(true), which restores it.
    playerPositioner->StoreRotation();
}

// Shared by both ways out of the bullet view. The state is left to the callers, because one goes
// on to the lobby and the other to the summary.
void CameraManager::LeaveBulletCam(float fieldOfView) {
    locationCamera->fieldOfView = fieldOfView;
    Time::SetScale(1);
    bulletCamera->SetEnabled(false);
    locationCamera->SetEnabled(true);
    SetCurrentMinigameCamera(locationCamera);
    m.equipmentManager->Scope()->Host().SetActive(false);
    locationCamera->lensShift = CurrentLocation().lensShift;
}

void CameraManager::FinishBulletCam2() {
    LeaveBulletCam(LobbyFieldOfView());
    // Activate clears the lean, so it must precede the reset, in which the lean takes over the
    // rig's rotation.
    cameraLean->Activate(CurrentLocation().lobbyLeanSettings);
    ResetLocationCamera(false);
}

void CameraManager::FinishBulletCam() {
    LeaveBulletCam(SummaryFieldOfView());
    // The lean starts from zero on top of this pose. The rig component stays disabled through the
    // summary, until ResetLocationCamera enables it.
    playerPositioner->SetPositionAndRotation(*CurrentLocation().groundSummaryPosition.cameraPosition);
    cameraLean->Activate(CurrentLocation().summaryLeanSettings);
    SetCameraState(ECameraState::SUMMARY);
}

void CameraManager::ResetLocationCamera(bool goToDefaultPosition) {
    ComboZoomFactor = 0;
    playerPositioner->SetEnabled(true);
    if (goToDefaultPosition) {
        playerPositioner->SetDefaultPosition();
        // Restored after the default position is set, so that the stored rotation has the last
        // word before the lean takes it over.
        playerPositioner->RestoreRotation();
    }
    cameraLean->AlignWithPositioner(*playerPositioner);
    locationCamera->fieldOfView = LobbyFieldOfView();
    SetCameraState(ECameraState::LOBBY);
}

}  // namespace vantel
