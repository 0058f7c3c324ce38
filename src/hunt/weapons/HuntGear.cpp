/*
 * Hangs the hunt's gear in its places in the scene: the weapon in the camera's container, the
 * muzzle flashes at its bullet exit and the bullet under the camera manager.
 */
#include "hunt/weapons/HuntGear.h"

#include "engine/render/effects/ParticleSystem.h"
#include "hunt/HuntContext.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/weapons/Bullet.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/Weapon.h"

namespace vantel {

// Both flashes belong to the hunt's context and are moved from keeper to keeper, not made anew.
// Without a hunt there is nothing to move.
void HuntGear::RescueMuzzleFlashes(SceneObject& keeper) {
    const Ref<HuntContext> hunt = HuntContext::Find();
    if (!hunt) return;
    hunt->muzzleFlashWeapon->Host().SetParent(&keeper, Keep::Local);
    hunt->muzzleFlashScope->Host().SetParent(&keeper, Keep::Local);
}

Ref<Weapon> HuntGear::MountWeapon(SceneObject& weapon) {
    const Ref<Weapon> mounted = weapon.GetComponent<Weapon>();
    weapon.SetParent(Manager::m.cameraManager->weaponContainer, Keep::Local);
    RescueMuzzleFlashes(*mounted->bulletExit);
    return mounted;
}

Ref<Scope> HuntGear::StowScope(SceneObject& weapon) {
    // Inactive objects are searched too, so a scope that is already stowed is found again. The
    // weapon has to carry one.
    const Ref<Scope> scope = weapon.GetComponentInChildren<Scope>(Search::WithInactive);
    scope->Host().SetActive(false);
    return scope;
}

Ref<Bullet> HuntGear::BulletOf(SceneObject& bullet) {
    // Left a root, it would belong to the location's scene, which may be on its way out.
    bullet.SetParent(&Manager::m.cameraManager->Host());
    return bullet.GetComponent<Bullet>();
}

}  // namespace vantel
