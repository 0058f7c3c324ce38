#pragma once

#include "core/Vantel.h"

namespace vantel {

class Bullet;
class Scope;
class Weapon;

/// The port to the hunt's side of the weapon and the bullet that the equipment manager loads.
class Gear {
public:
    virtual ~Gear() = default;

    /// Moves the muzzle flashes under `keeper`, so that they survive the release of the old weapon.
    virtual void RescueMuzzleFlashes(SceneObject& keeper) = 0;
    /// Puts the loaded weapon under the camera's weapon container and gives its component.
    virtual Ref<Weapon> MountWeapon(SceneObject& weapon) = 0;
    /// Gives the first scope inside the weapon, with its object deactivated.
    virtual Ref<Scope> StowScope(SceneObject& weapon) = 0;
    virtual Ref<Bullet> BulletOf(SceneObject& bullet) = 0;
};

}  // namespace vantel
