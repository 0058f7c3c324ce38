/*
 * Drives the weapon's animator and the hand-over between the scope on the weapon and the picture
 * seen through it. Aiming only sets a flag; the clips then call the methods that show and hide the
 * scope, which need one loaded in the equipment manager. A helper triggers fidgets and reloads,
 * and another component makes the weapon's rotation lag behind its parent's.
 */
#include "hunt/weapons/Weapon.h"

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "hunt/HuntEvents.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/WeaponShakers.h"
#include "locations/LocationManager.h"
#include "meta/equipment/EquipmentManager.h"

namespace vantel {
namespace {

constexpr AnimatorId aim = "Aim";
constexpr AnimatorId idleSpecial = "IdleSpecial";
constexpr AnimatorId reload = "Reload";
constexpr AnimatorId skipReload = "SkipReload";

constexpr float defaultDelayFactor = 0.25f;

Scope& LoadedScope() {
    return *Manager::m.equipmentManager->Scope();
}

}  // namespace

void Weapon::StartAiming() {
    animator->SetBool(aim, true);
}

void Weapon::StopAiming() {
    animator->SetBool(aim, false);
}

void Weapon::ShowSimpleScope(bool shown) {
    if (simpleScope) simpleScope->SetActive(shown);
}

void Weapon::ShowScope() {
    LoadedScope().Host().SetActive(true);
}

void Weapon::ShowDetailedScope() {
    LoadedScope().SetVisibility(true);
    ShowSimpleScope(false);
}

// Only starts the way out: the scope's object stays active, so that its animation can run until
// HideDetailedScope switches it off.
void Weapon::ScopeOut() {
    LoadedScope().SetVisibility(false);
}

void Weapon::HideDetailedScope() {
    LoadedScope().Host().SetActive(false);
    ShowSimpleScope(true);
}

void WeaponAnimatorHelper::ForceReload() {
    // OnDisable sets this trigger, and a trigger waits until a transition uses it, so a leftover
    // one could cut the reload short.
    GetComponent<Animator>()->ResetTrigger(skipReload);
    GetComponent<Animator>()->SetTrigger(reload);
}

void WeaponAnimatorHelper::OnEnable() {
    // The flag is cleared as it is read, so one request gives one reload.
    if (std::exchange(shouldReload, false)) ForceReload();
    StartRoutine(Fidget());
}

void WeaponAnimatorHelper::OnDisable() {
    // Routines outlive disabling, and each hunt would leave one more behind.
    StopAllRoutines();
    GetComponent<Animator>()->SetTrigger(skipReload);
    // A fidget still waiting could otherwise play when the weapon comes back.
    GetComponent<Animator>()->ResetTrigger(idleSpecial);
}

Routine WeaponAnimatorHelper::Fidget() {
    for (;;) {
        co_await Seconds(Random::Shared().Range(minDelay, maxDelay));
        GetComponent<Animator>()->SetTrigger(idleSpecial);
    }
}

void WeaponRotationDelay::OnCreate() {
    if (Game::Instance()) {
        Manager::m.locationManager->onLocationVisibilityChanged.Add(this,
                                                                    &WeaponRotationDelay::OnLocationVisibilityChanged);
    }
    MinigameEvents::onMinigameActivation.Add(this, &WeaponRotationDelay::OnMinigameActivation);
    GameplayEvents::onGameplayEnd.Add(this, &WeaponRotationDelay::OnGameplayEnd);
}

void WeaponRotationDelay::OnEnable() {
    // The lag starts from the present rotation, or the weapon would swing in from where it pointed
    // when last followed.
    previousRotation = Host().Rotation();
    RotationDelayFactor = defaultDelayFactor;
}

void WeaponRotationDelay::OnLocationVisibilityChanged(bool visible) {
    if (!visible) return;
    previousRotation = Quat();
    Host().SetRotation(previousRotation);
}

void WeaponRotationDelay::OnMinigameActivation() {
    // What is left of the lag would hold the scope askew for the whole minigame.
    Host().SetLocalRotation(Quat());
    SetEnabled(false);
}

void WeaponRotationDelay::Follow() {
    if (!Host().Parent()) return;
    const auto weaponShaker = GetComponentInParent<WeaponShaker>();
    const float rigidity = weaponShaker && weaponShaker->IsEnabled() ? weaponShaker->shakeDamping : 0;
    // Kept in world space, because the parent's turn would carry a local rotation along at once.
    // At a factor of 0.25 without rigidity, 8 degrees of remaining turn shrink to 6, then to 4.5.
    // A shaker damping of 0.5 raises the share to 0.625, and 1 leaves no lag.
    previousRotation = Slerp(previousRotation, Host().Parent()->Rotation(), Lerp(RotationDelayFactor, 1, rigidity));
    Host().SetRotation(previousRotation);
}

}  // namespace vantel
