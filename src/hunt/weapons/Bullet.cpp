/*
 * Plays the slowed flight of a bullet to an animal. `StartBulletCamAnim` picks a clip, copies
 * settings from the hunter's camera and notes both ends of the flight. From then on `OnLateFrame`
 * turns the fields driven by the clip into the places of bullet, camera and weapon, and into the
 * time scale and blur. The stored weapon offset marks a flight in progress: it is set last at the
 * start, and `OnDisable` takes it back to restore the weapon.
 */
#include "hunt/weapons/Bullet.h"

#include "core/audio/AudioComponent.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "hunt/HuntContext.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/Weapon.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "locations/atmosphere/BlurCube.h"
#include "meta/equipment/EquipmentManager.h"

namespace vantel {
namespace {

// Negative, so the weapon moves against the offset: 0.01 pushes it 0.9 the other way.
constexpr float weaponPushFactor = -90;
constexpr int whistleClip = 0;

}  // namespace

// Probabilities 0.5 and 1 with draws 0.8 and 0.3 give keys 0.4 and 0.3, so the first wins. The
// first candidate is taken whatever its key, so a list of zero probabilities still yields a
// binding, and only an empty list yields none.
std::optional<BulletCamBinding> Bullet::ChooseBinding(std::span<const BulletCamBinding> bindings) {
    std::optional<BulletCamBinding> best;
    float bestKey = 0;
    for (const BulletCamBinding& candidate : bindings) {
        const float key = candidate.probability * Random::Shared().Value();
        if (best && key <= bestKey) continue;
        best = candidate;
        bestKey = key;
    }
    return best;
}

void Bullet::StartBulletCamAnim(Ref<Animal> target) {
    animal = target;
    Host().SetActive(true);
    SetEnabled(true);
    binding = ChooseBinding(HuntContext::Current().CurrentSettings().bulletCamBindings);
    Animator& animator = *GetComponent<Animator>();
    animator.SetEnabled(true);
    animator.Rebind();
    if (binding) animator.SetTrigger(binding->triggerName);
    // Moves on by no time, so that the clip's first values are in the fields before `OnLateFrame`
    // reads them.
    animator.Update(0);

    const Weapon& weapon = *Manager::m.equipmentManager->Weapon();
    startPosition = weapon.bulletExit->Position();
    SetPositionAndRotation(Host(), *weapon.bulletExit);

    const Camera& eye = *Manager::m.cameraManager->locationCamera;
    bulletCam->lensShift = eye.lensShift;
    // Sees what the hunter's eye sees, less the held weapon.
    bulletCam->cullingMask = eye.cullingMask.Without(Layer::Named("Weapon"));
    bulletCam->farClipPlane = eye.farClipPlane;
    bulletCam->Host().SetRotation(eye.Host().Rotation());

    targetPosition = animal->lungs->Position();
    targetSize = animal->GetComponent<LodGroup>()->WorldSize();
    // The ray starts at the eye, not at the muzzle where the flight begins. If it misses the
    // animal's mesh, the place of the lungs serves instead.
    const auto hit =
        animal->ColliderHelper()->RaycastLod1({eye.Host().Position(), targetPosition - eye.Host().Position()});
    collisionPosition = hit ? hit->point : targetPosition;
    freezeCameraPosition = false;
    initialWeaponOffset = weapon.Host().LocalPosition();
}

void Bullet::OnLateFrame() {
    // With no flight in progress the weapon, the time scale and the blur are left alone.
    if (!initialWeaponOffset) return;
    const ManagerReferences& m = Manager::m;
    bulletCam->fieldOfView = binding && binding->showScope ? m.cameraManager->ScopeMaxFieldOfView() : cameraFov;

    if (animal) targetPosition = followLungs ? animal->lungs->Position() : collisionPosition;
    // Unclamped, so a clip can carry the bullet past its target: 1.1 lies a tenth of the way
    // beyond it.
    Host().SetPosition(LerpUnclamped(startPosition, targetPosition, bulletPosition));
    bulletCam->Host().SetPosition(m.cameraManager->locationCamera->Host().Position());
    bulletCam->Host().SetLocalEuler((cameraRotation + rotationConst) / 2.0f);

    SceneObject& weapon = m.equipmentManager->Weapon()->Host();
    const Quat scopeToWeapon = glm::inverse(m.equipmentManager->Scope()->Host().Rotation()) * weapon.Rotation();
    // Worked out from the stored offset each frame, not from the present position, so the push
    // does not add up.
    weapon.SetLocalPosition(*initialWeaponOffset + scopeToWeapon * scopeOffset * weaponPushFactor);

    Time::SetScale(timeScale);
    if (const auto blurCube = m.locationManager->CurrentLocation()->blurCube) blurCube->SetEnabled(blurEnabled);
}

void Bullet::OnDisable() {
    // A skipped flight must not go on to hit a second time.
    GetComponent<Animator>()->SetEnabled(false);
    if (const auto audio = GetComponent<AudioComponent>()) audio->StopAudio(whistleClip);
    // Emptied as it is read, so the weapon is put back once for each flight, and not at all if
    // none was started.
    const std::optional<Vec3> offset = std::exchange(initialWeaponOffset, std::nullopt);
    const Ref<EquipmentManager>& equipment = Manager::m.equipmentManager;
    if (offset && equipment && equipment->Weapon()) equipment->Weapon()->Host().SetLocalPosition(*offset);
}

}  // namespace vantel
