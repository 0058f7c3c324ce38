/*
 * Plays a missed shot by applying animated offsets to the camera and scope while the rig is held
 * still. StartFailAnimation records the starting pose that the late step builds on. The clip calls
 * the methods that alert the animals, fire and raise dust, and its end hands the rig back and
 * raises the event.
 */
#include "hunt/cameras/FailCameraController.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "hunt/GameplaySettings.h"
#include "hunt/HuntContext.h"
#include "hunt/animals/Animal.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/paths/Ground.h"
#include "hunt/weapons/Scope.h"
#include "meta/equipment/EquipmentManager.h"

namespace vantel {
namespace {

Camera& View() {
    return *Manager::m.cameraManager->CurrentMinigameCamera();
}

SceneObject& Rig() {
    return Manager::m.cameraManager->playerPositioner->Host();
}

SceneObject& ScopeObject() {
    return Manager::m.equipmentManager->Scope()->Host();
}

}  // namespace

void FailCameraController::StartFailAnimation(std::vector<Ref<Animal>> startled) {
    animals = std::move(startled);
    Animator& animator = *GetComponent<Animator>();
    animator.SetEnabled(true);
    Host().SetActive(true);
    SetEnabled(true);
    animator.Rebind();

    // These are the bases for the animated values, so they are read once, at the start.
    cameraFov = View().fieldOfView;
    initialScopeOffset = ScopeObject().LocalPosition();
    previousCameraRotation = Rig().LocalRotation();
    // Makes this shot draw its own random miss; otherwise the previous place would be used again.
    missPosition.reset();
}

void FailCameraController::OnFrame() {
    Rig().SetLocalRotation(previousCameraRotation);
}

void FailCameraController::OnLateFrame() {
    View().fieldOfView = cameraFov;
    // Held a second time, so that movement made since the frame step does not reach the picture.
    Rig().SetLocalRotation(previousCameraRotation);
    View().Host().SetLocalEuler(rotation);
    // Added to the recorded position, not the present one, so the kick does not accumulate over
    // the frames.
    ScopeObject().SetLocalPosition(initialScopeOffset + scopeOffset);
}

void FailCameraController::FreezeAnimal() {
    for (const Ref<Animal>& animal : animals) {
        // An animal may be gone by the time the clip gets here, so empty references are skipped.
        if (animal) animal->stateSwitcher->Detected();
    }
}

void FailCameraController::StartRunAnimation() {
    for (const Ref<Animal>& animal : animals) {
        if (animal) animal->stateSwitcher->SetState(EAnimalState::RUN, false);
    }
}

void FailCameraController::Shoot() {
    // Settles the place at the moment of the shot; ShowDirt then reuses it.
    TryCalculateMissPosition();
    HuntContext::Current().muzzleFlashWeapon->Play();
}

void FailCameraController::ShowDirt() {
    const Vec3 position = TryCalculateMissPosition();
    if (position == Vec3(0)) return Log::Warning("Couldn't spawn dust particles, no object hit with raycast");
    ParticleSystem& dust = *HuntContext::Current().animalDieDust;
    dust.Host().SetPosition(position);
    dust.Play();
}

void FailCameraController::OnAnimationEnd() {
    // The late step will not run again, so the clip's last values are applied here.
    OnLateFrame();
    // The rig was held with its sway, and goes on from there.
    Manager::m.cameraManager->playerPositioner->SetPreviousRotation(Rig().Rotation());
    GetComponent<Animator>()->SetEnabled(false);
    // Switched off before the event, or a listener that starts the animation anew would have it
    // disabled again.
    SetEnabled(false);
    onAnimationEnd();
}

Vec3 FailCameraController::TryCalculateMissPosition() {
    const Vec3 forward = View().Host().Forward();
    Log::Message("Missed towards ({:.2f}, {:.2f}, {:.2f})", forward.x, forward.y, forward.z);
    // The ray is cast once per animation and a miss is remembered as well, because another random
    // angle would give another place.
    if (!missPosition) {
        const Vec2 range = HuntContext::Current().CurrentSettings().failCameraAngularOffsetRange;
        const SceneObject& eye = Manager::m.cameraManager->locationCamera->Host();
        const Quat astray = AngleAxis(Random::Shared().Range(range.x, range.y), axis::right);
        const auto hit = Physics::Raycast({eye.Position(), astray * eye.Forward()}, Ground::Mask());
        missPosition = hit ? hit->point : Vec3(0);
    }
    return *missPosition;
}

}  // namespace vantel
