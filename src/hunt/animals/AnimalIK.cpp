/*
 * Refits each leg to the ground after the animation has posed it, using the two-bone triangle of
 * hip, knee and ankle. For each leg it finds where the ankle belongs, saves the animated
 * rotations, then bends the knee and swings the hip to reach that point. The saved rotations are
 * put back before the next pose, so the fit has to run late in the frame and the reset early.
 */
#include "hunt/animals/AnimalIK.h"

#include "hunt/animals/Animal.h"
#include "hunt/paths/Ground.h"

namespace vantel {
namespace {

// Starting above the ankle lets the ray find ground that has risen over the foot, as on a steep
// slope.
constexpr float rayStartMetres = 1.1f;
/// Ground that is further off than this is not what the animal stands on.
constexpr float longestReachMetres = 1;

/// The angle between the sides `a` and `b` of a triangle, in degrees.
float TriangleAngle(float a, float b, float opposite) {
    // The clamp covers lengths that form no triangle: sides 1 and 1 with an opposite of 2.1 give
    // -1.205, which acos cannot take, and become -1, or 180 degrees. A target out of reach thus
    // straightens the leg.
    return std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)) * radToDeg;
}

}  // namespace

void AnimalIK::OnCreate() {
    const Animal& animal = *GetComponent<Animal>();
    for (const Ref<SceneObject>& foot : {animal.flBone, animal.frBone, animal.blBone, animal.brBone}) {
        // Relies on the skeleton's nesting: the foot's parent is the ankle, above it the knee,
        // then the hip. An extra bone in between would shift all three.
        const Ref<SceneObject> ankle = foot->Parent();
        ikStructures.push_back({ankle->Parent()->Parent(), ankle->Parent(), ankle, foot});
    }
}

void AnimalIK::ResetPosition() {
    for (const auto& [bone, rotation] : animatedRotations) {
        if (bone) bone->SetLocalRotation(rotation);
    }
    animatedRotations.clear();
}

void AnimalIK::OnLateFrame() {
    for (const IKStructure& leg : ikStructures) Solve(leg);
}

std::optional<Vec3> AnimalIK::AdjustIKPos(Vec3 ankle) const {
    const auto ground = Ground::Below(ankle + axis::up * rayStartMetres);
    if (!ground) return std::nullopt;
    // Measured straight down, to the plane that the animation takes for the ground.
    const float height = glm::dot(ankle - Host().Position(), Host().Up()) / Host().Up().y;
    // Keeps the lift of the stride: an ankle animated 0.1 above the animal's plane, over ground at
    // height 2.3, belongs at 2.4.
    const Vec3 target = ground->point + axis::up * height;
    return glm::distance(target, ankle) <= longestReachMetres ? std::optional(target) : std::nullopt;
}

void AnimalIK::Solve(const IKStructure& leg) {
    SceneObject& hip = *leg.startHandle;
    SceneObject& knee = *leg.midHandle;
    SceneObject& ankle = *leg.endHandle;
    const std::optional<Vec3> target = AdjustIKPos(ankle.Position());
    if (!target) return;
    // Saved before any bone is turned, and only for legs that are fitted, so a reset leaves the
    // others alone.
    for (SceneObject* bone : {&hip, &knee, &ankle}) animatedRotations.emplace_back(bone, bone->LocalRotation());

    const Quat ankleRotation = ankle.Rotation();
    const Vec3 upper = knee.Position() - hip.Position();
    const Vec3 lower = ankle.Position() - knee.Position();
    const auto kneeAngleFor = [&](Vec3 end) {
        return TriangleAngle(glm::length(upper), glm::length(lower), glm::distance(end, hip.Position()));
    };
    // Positive when the leg must shorten: a knee at 170 degrees that needs 150 is bent by 20 more.
    const float bend = kneeAngleFor(ankle.Position()) - kneeAngleFor(*target);
    knee.SetRotation(AngleAxis(bend, Normalized(glm::cross(upper, lower))) * knee.Rotation());
    // Comes after the knee because it reads the ankle's new position. The knee has set the
    // distance from hip to ankle, and this turn only supplies the direction.
    hip.SetRotation(FromToRotation(ankle.Position() - hip.Position(), *target - hip.Position()) * hip.Rotation());
    // Turning the parents has carried the ankle along, so its animated world rotation is restored
    // and the foot keeps its tilt.
    ankle.SetRotation(ankleRotation);
}

}  // namespace vantel
