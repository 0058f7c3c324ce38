/*
 * Effects that run each frame around the bullet's flight and on single objects. `BulletChase`
 * reads the flight from `Bullet` and blends its own object away from the pose it was given earlier
 * in the frame. The shaker, the particle repeater and the rotator each work on their own object
 * alone.
 */
#include "hunt/weapons/BulletEffects.h"

#include "engine/math/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "hunt/paths/Ground.h"
#include "hunt/weapons/Bullet.h"

namespace vantel {
namespace {

constexpr float groundClearanceMetres = 0.7f;

}  // namespace

void BulletChase::OnLateFrame() {
    if (!bullet->IsEnabled()) return;
    const Vec3 flying = bullet->Host().Position();
    const Vec3 target = bullet->TargetPosition();
    const Quat course = LookRotation(target - bullet->StartPosition());
    body->SetRotation(course);

    if (follow > 0) {
        // The nearer the target, the more the camera hangs back, so that it glides to a halt.
        const float gap = standOff * bullet->TargetSize();
        const float remaining = glm::distance(flying, target) - offset.z;
        // A smooth maximum of the way left and the gap: with a gap of 3, 30 metres left give about
        // 30, 3 give about 3.6 and none gives 3. Negative values are cut to 0 first, because the
        // even power would make them count as distance.
        const float behind = std::pow(std::pow(std::max(remaining, 0.0f), 4.0f) + std::pow(gap, 4.0f), 0.25f);
        Vec3 position = Lerp(Host().Position(), target + course * Vec3(offset.x, offset.y, -behind), follow);
        // Only ever raises the camera, so hills on the way do not swallow it.
        position.y = std::max(position.y, Ground::At(position, groundClearanceMetres).y);
        Host().SetPosition(position);
    }
    if (aim > 0) {
        // The clip's own angles and the shake are kept, on top of the new direction.
        const Quat tilt = glm::inverse(bullet->Host().Rotation()) * Host().Rotation();
        const Quat look = LookRotation(Lerp(flying, target, focus) - Host().Position());
        Host().SetRotation(Slerp(Host().Rotation(), look * tilt, aim));
    }
}

void BulletCamShaker::OnEnable() {
    verticalShake.Reset();
    horizontalShake.Reset();
}

void BulletCamShaker::OnLateFrame() {
    const float pitch = horizontalShake.GetValue(1) * shakeStrength.y;
    // The angles are replaced, not added to, so the shake does not drift.
    Host().SetLocalEuler({pitch, verticalShake.GetValue(1) * shakeStrength.x, 0});
}

void Animate::Rest() {
    // Real time keeps the pauses the same length while the flight is slowed.
    dueAt = Time::Real() + Random::Shared().Range(minDelay, maxDelay);
}

void Animate::OnFrame() {
    if (Time::Real() <= dueAt) return;
    Rest();
    GetComponent<ParticleSystem>()->Play();
}

void ConstantRotator::OnFrame() {
    // Multiplying on the right turns about the object's own axes. Normalizing keeps rounding
    // errors from building up over many frames.
    Host().SetLocalRotation(glm::normalize(Host().LocalRotation() * FromEuler(rotateSpeed * Time::UnscaledDelta())));
}

}  // namespace vantel
