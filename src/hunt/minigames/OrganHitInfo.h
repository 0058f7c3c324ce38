#pragma once

#include <string>

#include "core/Vantel.h"

namespace vantel {

class Animal;

enum class OrganHitType { Head, Lungs, Heart, Body };
VANTEL_ENUM(OrganHitType, Head, Lungs, Heart, Body);

/// The verdict on a shot. A new one is a miss.
struct OrganHitInfo {
    static constexpr float headPoints = 1;
    static constexpr float heartPoints = 0.3f;
    static constexpr float lungsPoints = 0.3f;
    static constexpr float bodyPoints = 0.3f;

    /// The heart is judged on screen: the crosshair must be within the radius of it, both in canvas units. The other
    /// organs are judged by a ray from the camera.
    static OrganHitInfo FromRaycast(Animal& animal, Vec2 crosshairToHeart, float thresholdRadius);
    /// By the ray alone.
    static OrganHitInfo FromRay(Animal& animal);
    /// The organ nearest to a point on the animal's skin.
    static OrganHitType OrganAt(const Animal& animal, Vec3 point);
    static OrganHitInfo FromPoints(float points) { return {.points = points, .hit = points > 0}; }
    /// The animal under the crosshair, if there is one.
    static Ref<Animal> SimpleTest();

    /// The id of the text that tells the player.
    std::string NotificationId() const;

    OrganHitType type = OrganHitType::Head;
    /// The combo that the server is told.
    float points = 0;
    bool hit = false;
    /// Metres from the camera.
    float distance = 0;
};

}  // namespace vantel
