#pragma once

#include "tools/models/Designs.h"
#include "tools/models/Model.h"

namespace models {

/// The bones that all species share. Each leg is a run of four from `firstLeg` on.
namespace bone {
enum : int { root, hips, spine, chest, neck1, neck2, skull, earLeft, earRight, tail1, tail2, tail3, firstLeg };
enum Joint : int { upper, lower, cannon, foot };
constexpr int count = firstLeg + 16;

/// Legs are numbered front left, front right, back left, back right.
constexpr int Leg(int leg, int joint) {
    return firstLeg + leg * 4 + joint;
}
}  // namespace bone

constexpr bool IsFront(int leg) {
    return leg < 2;
}
constexpr float SideOf(int leg) {
    return leg % 2 == 0 ? 1.f : -1.f;
}

/// A pose in an animator's terms, as a departure from standing. Lengths are in shoulder heights, angles in degrees.
struct Stance {
    struct Foot {
        vec3 offset{};
        float fold = 0;  ///< From 0 when planted to 1 when tucked up.
    };

    float travel = 0;  ///< Of the root, forwards.
    vec3 shift{};
    vec3 lean{};  ///< Pitch, yaw and roll, like the neck's and the head's.
    vec2 bend{};  ///< Of the spine: arched and sideways.
    vec3 neck{}, head{};
    vec2 ears{};  ///< Left and right, laid back.
    vec2 tail{};  ///< Raised and sideways.
    std::array<Foot, 4> feet;
    float limp = 0;  ///< At 1 the feet go with the body instead of keeping to the ground.
};

/// A species' skeleton: where its joints are, and how they turn to take a stance.
class AnimalRig {
public:
    explicit AnimalRig(const Species& species);

    /// A bone's place when standing, in metres.
    vec3 Joint(int index) const { return joints[index]; }
    /// A point given in head lengths along the head's own axes.
    vec3 OnHead(vec3 point) const;
    /// How far forward the hips (0), the loin, the ribs and the shoulders (3) are, in metres.
    float StationZ(int station) const;
    /// The tail's axis, from its root (0) to its tip (1).
    vec3 OnTail(float part) const;

    void AddBones(Model& model) const;
    Pose Solve(const Stance& stance) const;
    /// Where a point that a bone carries gets to in a pose.
    vec3 Carried(const Pose& pose, int carrier, vec3 point) const;

    const Species& species;

private:
    void PlaceLeg(int leg);
    void SolveLeg(int leg, const Stance& stance, Pose& pose) const;
    Pose Rest() const;

    std::array<vec3, bone::count> joints{};
};

}  // namespace models
