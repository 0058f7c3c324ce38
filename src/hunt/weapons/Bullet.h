#pragma once

#include <optional>

#include "hunt/GameplaySettings.h"

namespace engine {
class Camera;
}

namespace vantel {

class Animal;

/// The slowed flight of a shot that hits. Its clips drive the fields below and call its three events.
class Bullet : public Component {
public:
    /// The binding with the highest product of its probability and a random number; the earlier among equals.
    static std::optional<BulletCamBinding> ChooseBinding(std::span<const BulletCamBinding> bindings);

    void StartBulletCamAnim(Ref<Animal> target);
    void OnHitAnimal() { onHitAnimal(); }

    Vec3 StartPosition() const { return startPosition; }
    /// Where the flight ends; the last known place once the animal is gone.
    Vec3 TargetPosition() const { return targetPosition; }
    /// The animal's largest extent, in metres.
    float TargetSize() const { return targetSize; }

    Ref<Camera> bulletCam;
    /// The one chosen for the present shot.
    std::optional<BulletCamBinding> binding;

    Event<> onHitAnimal;
    Event<> onBulletCamEnd;
    Event<> onShowAnimalDust;

private:
    void OnLateFrame() override;
    void OnDisable() override;

    void OnBulletCamEnd() { onBulletCamEnd(); }
    void ShowDustParticles() { onShowAnimalDust(); }
    void FreezeCameraPosition() { freezeCameraPosition = true; }

    float cameraFov = 60;
    /// 0 at the muzzle and 1 at the target.
    float bulletPosition = 0;
    float cameraFollowFactor = 0;
    Vec3 cameraOffset{0};
    /// The camera's local angles are the mean of these two.
    Vec3 cameraRotation{0};
    Vec3 rotationConst{0};
    Vec3 offsetScale{1};
    /// Pushes the weapon.
    Vec3 scopeOffset{0};
    float motionBlurScale = 0;
    float timeScale = 1;
    bool blurEnabled = false;
    /// Otherwise it flies to where the line to the lungs met the animal's skin.
    bool followLungs = true;

    Ref<Animal> animal;
    Vec3 startPosition{0};
    Vec3 collisionPosition{0};
    Vec3 targetPosition{0};
    float targetSize = 0;
    std::optional<Vec3> initialWeaponOffset;
    bool freezeCameraPosition = false;

    VANTEL_FIELDS(Bullet, Component, bulletCam, cameraFov, bulletPosition, cameraFollowFactor, cameraOffset,
                  cameraRotation, offsetScale, rotationConst, scopeOffset, motionBlurScale, timeScale, blurEnabled,
                  followLungs);
    VANTEL_METHODS(Bullet, OnHitAnimal, OnBulletCamEnd, ShowDustParticles, FreezeCameraPosition);
};

}  // namespace vantel
