#pragma once

#include "core/Vantel.h"
#include "hunt/weapons/ShakeAxisHandler.h"

namespace vantel {

class Bullet;

/// On the bullet's camera: takes it from the hunter's eye along with the bullet, as far as a clip asks. With its
/// weights at 0 it changes nothing.
class BulletChase : public Component {
    /// After the bullet has placed itself and the camera.
    int ExecutionOrder() const override { return 10; }
    void OnLateFrame() override;

    Ref<Bullet> bullet;
    /// What is seen of the bullet; it is turned along the flight.
    Ref<SceneObject> body;
    /// From 0 at the eye to 1 at `offset` from the bullet, in metres right of, above and ahead on its way.
    float follow = 0;
    Vec3 offset{0};
    /// The camera stays this many times the animal's size away from the hit, to see it fall.
    float standOff = 0;
    /// From 0 for the camera's own angles to 1 for looking at a point between the bullet (`focus` 0) and its target.
    float aim = 0;
    float focus = 1;

    VANTEL_FIELDS(BulletChase, Component, bullet, body, follow, offset, standOff, aim, focus);
};

/// Shakes its object, at the pace of the time scale.
class BulletCamShaker : public Component {
    void OnEnable() override;
    void OnLateFrame() override;

    /// In degrees: x to the side, y up and down.
    Vec2 shakeStrength{0};

    WeaponShakeAxisHandler verticalShake;
    WeaponShakeAxisHandler horizontalShake;

    VANTEL_FIELDS(BulletCamShaker, Component, shakeStrength);
};

/// Plays its object's particles again and again, after random real seconds.
class Animate : public Component {
    void OnCreate() override { Rest(); }
    void OnFrame() override;
    void Rest();

    float minDelay = 0;
    float maxDelay = 0;

    double dueAt = 0;

    VANTEL_FIELDS(Animate, Component, minDelay, maxDelay);
};

/// Spins its object about its own axes, whatever the time scale.
class ConstantRotator : public Component {
    void OnFrame() override;

    /// Degrees a second.
    Vec3 rotateSpeed{0, 0, 5};
    bool realtime = true;

    VANTEL_FIELDS(ConstantRotator, Component, rotateSpeed, realtime);
};

}  // namespace vantel
