#pragma once

#include "meta/ports/Gear.h"

namespace vantel {

/// Puts the weapon and the bullet that the equipment manager loads in their places.
class HuntGear final : public Gear {
public:
    void RescueMuzzleFlashes(SceneObject& keeper) override;
    /// Also puts both muzzle flashes at its muzzle.
    Ref<Weapon> MountWeapon(SceneObject& weapon) override;
    Ref<Scope> StowScope(SceneObject& weapon) override;
    Ref<Bullet> BulletOf(SceneObject& bullet) override;
};

}  // namespace vantel
