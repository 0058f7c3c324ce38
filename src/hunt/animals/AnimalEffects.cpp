/*
 * Adds the visible traces of an animal: blood at a hit, dust and snow tracks at its feet, and a
 * coat that follows its scale. The components work independently and take bones or renderers from
 * the animal they sit on. Blood is one shared object that is moved to each hit, dust is cloned for
 * each step, and snow stamps are queued until a frame is drawn.
 */
#include "hunt/animals/AnimalEffects.h"

#include "core/settings/SettingsManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "hunt/HuntContext.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/cameras/CameraManager.h"

namespace vantel {
namespace {

/// The spray comes back towards the shooter, a little upwards and aside.
const Vec3 sprayTilt{-15, -30, 0};
// Must share no factor with the four feet. With 3, the counts 3, 6, 9 and 12 pick feet 3, 2, 1 and
// 0; with 4, each stamp would fall on foot 0.
constexpr uint32_t framesPerStamp = 3;
constexpr size_t maxUndrawnStamps = 256;

}  // namespace

void AnimalBlood::Bleed() {
    if (!Manager::m.settingsManager->settings.BloodEnabled()) return;
    Animal& animal = *GetComponent<Animal>();
    const SceneObject& eye = Manager::m.cameraManager->locationCamera->Host();
    const Vec3 lungs = animal.lungs->Position();

    Ray shot{eye.Position(), eye.Forward()};
    std::optional<RaycastHit> hit = animal.ColliderHelper()->RaycastLod1(shot);
    // When the line of sight misses the posed mesh, a second ray aims at the lungs to find a point
    // on the hide. If that misses too, the lungs' own position is used, so blood appears in any
    // case.
    if (!hit) hit = animal.ColliderHelper()->RaycastLod1({shot.origin, lungs - shot.origin});

    SceneObject& blood = *HuntContext::Current().bloodParticles;
    // Switched off first so that switching it on below is a real change even while an earlier
    // splatter is still showing, and so that it is not seen jumping to its new place.
    blood.SetActive(false);
    blood.SetPosition(hit ? hit->point : lungs);
    blood.SetRotation(LookRotation(-shot.direction) * FromEuler(sprayTilt));
    blood.SetActive(true);
}

void OnBloodSplatterEnd::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.Host().SetActive(false);
}

void AnimalDustKick::FL_Dust() {
    Kick(&Animal::flBone);
}

void AnimalDustKick::FR_Dust() {
    Kick(&Animal::frBone);
}

void AnimalDustKick::BL_Dust() {
    Kick(&Animal::blBone);
}

void AnimalDustKick::BR_Dust() {
    Kick(&Animal::brBone);
}

// The foot comes as a pointer to a member of Animal, so the four animation callbacks share this
// body and differ only in the bone they name.
void AnimalDustKick::Kick(Ref<SceneObject> Animal::*foot) {
    const Ref<SceneObject> dust = dustPrefab->Clone(&Host());
    dust->SetPosition((*GetComponent<Animal>().*foot)->Position());
    dust->SetRotation(Host().Rotation());
    // Each step makes its own clone, and this delayed call is what removes it; without it the
    // clones would pile up under the animal.
    DelayedAction(*this, {dust, &SceneObject::Destroy}, dustTTL);
}

void AnimalFurScaler::OnCreate() {
    mat = GetComponent<LodGroup>()->Lods().at(0).renderers.at(0)->OwnMaterial();
}

void AnimalFurScaler::OnFrame() {
    // Set anew each frame, so later changes of scale reach the shader. Only x is read, which takes
    // the scale to be the same on all axes.
    if (mat) mat->SetFloat("_Scale", Host().WorldScale().x);
}

void AnimalSnowTrackSpawner::OnStart() {
    const Animal& animal = *GetComponent<Animal>();
    feet = {animal.blBone, animal.brBone, animal.flBone, animal.frBone};
}

void AnimalSnowTrackSpawner::OnLateFrame() {
    if (++counter % framesPerStamp == 0) {
        // Bounds the queue while no frame is drawn. The oldest stamp goes first, which keeps the
        // latest 256, or 768 frames of steps.
        if (undrawn.size() == maxUndrawnStamps) undrawn.erase(undrawn.begin());
        undrawn.push_back(Compose(feet[counter % feet.size()]->Position(), FromEuler(0, 0, 0), scale));
    }
    if (!Engine::IsDrawing()) return;
    for (const Mat4& stamp : undrawn) Graphics::DrawMesh(mesh, stamp, material, Layer::Named("SnowTracks"));
    undrawn.clear();
}

}  // namespace vantel
