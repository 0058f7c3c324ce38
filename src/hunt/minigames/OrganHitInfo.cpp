/*
 * Judges what a shot hits, from the camera of the running minigame. The heart is tested on screen
 * first; failing that, a ray against the animal's own collider gives a skin point, which is sorted
 * by its distance from head and lungs.
 */
#include "hunt/minigames/OrganHitInfo.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/cameras/CameraManager.h"

namespace vantel {
namespace {

/// An organ's radius, as a share of the way from the lungs to the pelvis.
constexpr float organReach = 0.65f;

Ray LineOfSight() {
    const SceneObject& camera = Manager::m.cameraManager->CurrentMinigameCamera()->Host();
    return {camera.Position(), camera.Forward()};
}

// The points are looked up by the enum's value, so the array has to keep the order of
// OrganHitType, which differs from the order of the constants.
OrganHitInfo Hit(OrganHitType organ, float distance) {
    constexpr std::array points{OrganHitInfo::headPoints, OrganHitInfo::lungsPoints, OrganHitInfo::heartPoints,
                                OrganHitInfo::bodyPoints};
    return {organ, points.at(static_cast<size_t>(organ)), true, distance};
}

}  // namespace

OrganHitInfo OrganHitInfo::FromRaycast(Animal& animal, Vec2 crosshairToHeart, float thresholdRadius) {
    if (glm::length(crosshairToHeart) > thresholdRadius) return FromRay(animal);
    // No ray is cast here, so there is no skin point and the distance is taken to the lungs.
    return Hit(OrganHitType::Heart, glm::distance(LineOfSight().origin, animal.lungs->Position()));
}

OrganHitInfo OrganHitInfo::FromRay(Animal& animal) {
    const auto skin = animal.ColliderHelper()->Raycast(LineOfSight());
    return skin ? Hit(OrganAt(animal, skin->point), skin->distance) : OrganHitInfo();
}

// With 1 m from lungs to pelvis the reach is 0.65 m. Where the two spheres overlap the head wins,
// but only for points level with the lungs or ahead of them along the animal's own z axis.
OrganHitType OrganHitInfo::OrganAt(const Animal& animal, Vec3 point) {
    const Vec3 lungs = animal.lungs->Position();
    const float reach = organReach * glm::distance(lungs, animal.pelvis->Position());
    const bool isInFront = animal.Host().InverseTransformPoint(point).z >= animal.Host().InverseTransformPoint(lungs).z;
    if (isInFront && glm::distance(point, animal.head->Position()) <= reach) return OrganHitType::Head;
    return glm::distance(point, lungs) <= reach ? OrganHitType::Lungs : OrganHitType::Body;
}

Ref<Animal> OrganHitInfo::SimpleTest() {
    const auto hit = Physics::Raycast(LineOfSight(), LayerMask::Parse("HitTest"));
    return hit ? hit->collider->GetComponentInParent<Animal>() : nullptr;
}

// A miss keeps the default type, Head, so the hit flag has to be asked first.
std::string OrganHitInfo::NotificationId() const {
    constexpr std::array ids{"minigame_shake_headshot", "minigame_shake_lungshot", "minigame_shake_heartshot",
                             "minigame_shake_hit"};
    return hit ? ids.at(static_cast<size_t>(type)) : "minigame_shake_miss";
}

}  // namespace vantel
