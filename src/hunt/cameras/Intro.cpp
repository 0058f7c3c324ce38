/*
 * Swaps the player's view for a cut scene's and back as the component is enabled and disabled. On
 * the way out there are three cases: a lost location merely gets the rig switched on, a running
 * game passes the pose to the rig and the look-around, and a location without the game passes it
 * to its own camera.
 */
#include "hunt/cameras/Intro.h"

#include "core/Game.h"
#include "core/util/ExtensionMethods.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "hunt/cameras/CameraLean.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/weapons/Weapon.h"
#include "locations/LocationManager.h"
#include "locations/batching/LocationBatcher.h"

namespace vantel {
namespace {

/// The weapon swings into view more slowly than it follows a turn.
constexpr float weaponEntranceDelayFactor = 0.1f;

}  // namespace

void IntroCamera::OnCreate() {
    // Without the game there is no manager to ask, so the open scenes are searched.
    location = Game::Instance() ? Manager::m.locationManager->CurrentLocation() : Scenes::Find<Location>();
}

void IntroCamera::OnEnable() {
    if (const auto camera = GetComponent<Camera>())
        camera->cullingMask = location->locationCamera->cullingMask.Without(Layer::Named("Weapon"));
    if (location->vegetationBatcher) location->vegetationBatcher->SetEnabled(false);
    if (Game::Instance()) SetActive(Manager::m.cameraManager->playerPositioner, false);
}

void IntroCamera::OnDisable() {
    if (!location || location->Host().IsAwaitingDestruction()) {
        // After a change of location the next camera needs the rig; a restart takes the rig away too.
        const Ref<CameraManager> cameras = Game::Instance() ? Manager::m.cameraManager : nullptr;
        const Ref<PlayerPositioner> rig = cameras ? cameras->playerPositioner : nullptr;
        if (rig && !rig->Host().IsAwaitingDestruction()) rig->Host().SetActive(true);
        return;
    }
    if (location->vegetationBatcher) location->vegetationBatcher->SetEnabled(true);
    if (Game::Instance()) return HandOverToRig();
    SetActive(location->locationCamera, true);
    SetPositionAndRotation(location->locationCamera->Host(), Host());
}

// The order matters: the rig takes the cut scene's pose, then the lean takes the rotation from the
// rig.
void IntroCamera::HandOverToRig() {
    PlayerPositioner& rig = *Manager::m.cameraManager->playerPositioner;
    CameraLean& lean = *Manager::m.cameraManager->cameraLean;
    rig.Host().SetActive(true);
    rig.SetPositionAndRotation(Host());
    lean.AlignWithPositioner(rig);
    if (const auto delay = lean.GetComponentInChildren<WeaponRotationDelay>()) {
        delay->RotationDelayFactor = weaponEntranceDelayFactor;
        delay->Follow();
    }
    if (location->vegetationBatcher) location->vegetationBatcher->Draw();
    // AlignWithPositioner has sent the rig to its default position, so the cut scene's position is
    // set again. The rotation is already on the lean.
    rig.Host().SetPosition(Host().Position());
}

}  // namespace vantel
