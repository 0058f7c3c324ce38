/*
 * Passes the stages of the hunt on to an animal's companions and announces them through events.
 * OnCreate makes sure of the state switcher and the path follower, which the other methods then
 * use. The follower is removed at the summary, so code that may run later checks for it first.
 */
#include "hunt/animals/Animal.h"

#include "engine/animation/Animator.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/animals/AnimalEffects.h"
#include "hunt/animals/AnimalIK.h"
#include "hunt/animals/VisibilityChecker.h"
#include "hunt/paths/AnimalPathFollow.h"
#include "hunt/paths/Ground.h"
#include "meta/world/AnimalModel.h"

namespace vantel {
namespace {

constexpr float leanRatePerSecond = 5;

}  // namespace

LayerMask Animal::GroundLayerMask() {
    return Ground::Mask();
}

void Animal::OnCreate() {
    stateSwitcher = Host().GetOrAddComponent<AnimalStateSwitcher>();
    pathFollow = Host().GetOrAddComponent<AnimalPathFollow>();
}

std::string Animal::Id() const {
    return animalModel ? animalModel->Id() : Host().Name();
}

Ref<AnimalColliderHelper> Animal::ColliderHelper() {
    return Host().GetOrAddComponent<AnimalColliderHelper>();
}

Vec3 Animal::LastVelocity() const {
    return pathFollow ? pathFollow->LastVelocity() : Vec3(0);
}

void Animal::OnMinigameActivation() {
    // Reset before the event, so that listeners find the aggression already cleared.
    aggression.ResetAggression();
    onMinigameStarted();
}

void Animal::OnHitAnimal(bool isSkipped) {
    if (!isSkipped) {
        if (const auto blood = GetComponent<AnimalBlood>()) blood->Bleed();
        stateSwitcher->Die();
    }
    // Raised for a skipped flight too, so listeners hear of every hit.
    onAnimalDie();
}

void Animal::StartDetectedBehaviour() {
    onMinigameFailed();
    StartRoutine(KeepToGround());
}

Routine Animal::KeepToGround() {
    for (SceneObject& body = Host();; co_await NextFrame{}) {
        // The ray starts above the body, so that ground rising higher than its feet is still
        // found.
        const auto ground = Ground::Below(body.Position() + axis::up * Ground::rayHeight);
        // Continuing still waits for the next frame, so a gap in the ground only leaves the animal
        // as it is for now.
        if (!ground) continue;
        body.SetPosition(ground->point);
        // Tilts the body's up axis onto the slope, then drops the z angle.
        const Vec3 angles = ToEuler(FromToRotation(body.Up(), ground->normal) * body.Rotation());
        body.SetRotation(Slerp(body.Rotation(), FromEuler(angles.x, angles.y, 0), Time::Delta() * leanRatePerSecond));
    }
}

void Animal::ForceStop() {
    if (pathFollow) pathFollow->ForceStop();
}

void Animal::OnSummaryWindow() {
    stateSwitcher->Summary();
    if (const auto legs = GetComponent<AnimalIK>()) legs->SetEnabled(false);
    if (!pathFollow) return;
    // The follower lasts until the end of the frame, and would pull the animal back from its new place.
    animator->onRootMotion.RemoveAll(pathFollow);
    pathFollow->DestroyComponent();
}

void Animal::DespawnWhenOutsideCameraFrustum() {
    // Needs a LodGroup whose first level has a renderer; that one's visibility stands for the
    // whole animal.
    SceneObject& finest = GetComponent<LodGroup>()->Lods().at(0).renderers.at(0)->Host();
    finest.GetOrAddComponent<VisibilityChecker>()->onHidden.AddCallback(this, [this] { Host().Destroy(); });
}

void Animal::ResetIK() {
    if (const auto legs = GetComponentInChildren<AnimalIK>()) legs->ResetPosition();
}

void Animal::DisableLightProbes() {
    for (const Lod& level : GetComponent<LodGroup>()->Lods()) {
        level.renderers.at(0)->OwnMaterial()->SetKeyword("LIGHT_PROBE", false);
    }
}

void Animal::SetCurrentPosition() {
    albumSettings.position = Host().LocalPosition();
    albumSettings.rotation = Host().LocalEuler();
    albumSettings.scale = Host().LocalScale().x;
}

void Animal::FixArtiodactyla() {
    for (IKStructure& leg : GetComponent<AnimalIK>()->ikStructures) {
        const bool isFront = leg.feetHandle == flBone || leg.feetHandle == frBone;
        // A leg of upper, mid, end, feet becomes mid, end, feet, feet. End and feet are then
        // equal, so a second call changes nothing.
        if (isFront && leg.endHandle != leg.feetHandle)
            leg = {leg.midHandle, leg.endHandle, leg.feetHandle, leg.feetHandle};
    }
}

}  // namespace vantel
