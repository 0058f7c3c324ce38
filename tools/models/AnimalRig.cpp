/*
 * Builds a species' skeleton from its proportions and turns a stance into bone placements. The
 * constructor fixes the standing joints in metres; Rest makes them offsets from parent bones,
 * which AddBones exports and Solve starts from. Solve poses the trunk, neck, head and tail by
 * direct turns, then works each leg back from where its foot must be. SolveLeg and Carried both
 * rely on InRootSpace, which leaves out the root's own movement.
 */
#include "tools/models/AnimalRig.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

namespace models {
namespace {

using namespace bone;

// The parent is the bone before, except at the branches: index 20 is 8 past firstLeg, so it is the
// upper bone of leg 2 and hangs from the hips. The root gets -1, so Rest has to start at the hips.
int ParentOf(int index) {
    if (index == earRight) return skull;
    if (index == tail1) return hips;
    if (index >= firstLeg && (index - firstLeg) % 4 == upper) return IsFront((index - firstLeg) / 4) ? chest : hips;
    return index - 1;
}

std::string NameOf(int index) {
    constexpr std::array trunk{"Root",  "Hips",  "Spine", "Chest", "Neck1", "Neck2",
                               "Skull", "Ear_L", "Ear_R", "Tail1", "Tail2", "Tail3"};
    constexpr std::array legs{"FL_", "FR_", "BL_", "BR_"};
    constexpr std::array parts{"Upper", "Lower", "Cannon", "Foot"};
    if (index < firstLeg) return trunk[index];
    return std::string(legs[(index - firstLeg) / 4]) + parts[(index - firstLeg) % 4];
}

/// A bone's placement relative to the root.
Placement InRootSpace(const Pose& pose, int index) {
    if (index == root) return {};
    const Placement parent = InRootSpace(pose, ParentOf(index));
    return {parent.position + parent.rotation * pose[index].position, parent.rotation * pose[index].rotation};
}

quat TurnBy(vec3 degrees) {
    return Turn(degrees.x, degrees.y, degrees.z);
}

}  // namespace

// Keeps a reference to the species, which must outlive the rig. The skull has to be placed before
// the ears, since OnHead measures from it.
AnimalRig::AnimalRig(const Species& species) : species(species) {
    const float height = species.height;
    const Torso& torso = species.torso;
    const auto onAxis = [&](int station) {
        return vec3(0, mix(torso.bottom[station], torso.top[station], 0.58f) * height, StationZ(station));
    };
    joints[hips] = onAxis(0);
    joints[spine] = mix(onAxis(1), onAxis(2), 0.3f);
    joints[chest] = mix(onAxis(2), onAxis(3), 0.5f);
    joints[neck1] = onAxis(3) + vec3(0, -0.04f, 0.07f) * height;
    joints[skull] = joints[neck1] + Turn(-species.neck.angle) * axisZ * species.neck.length * height;
    joints[neck2] = mix(joints[neck1], joints[skull], 0.5f);

    const float earAngle = species.ears.around * pi;
    const vec2 ear = species.head.skull * vec2(std::sin(earAngle), std::cos(earAngle)) * 0.8f;
    joints[earLeft] = OnHead({ear.x, ear.y, 0.03f});
    joints[earRight] = OnHead({-ear.x, ear.y, 0.03f});
    for (int i = 0; i < 3; ++i) joints[tail1 + i] = OnTail(float(i) / 3);
    for (int leg = 0; leg < 4; ++leg) PlaceLeg(leg);
}

void AnimalRig::PlaceLeg(int leg) {
    const Torso& torso = species.torso;
    const Legs& legs = species.legs;
    const int station = IsFront(leg) ? 3 : 0;
    // The cap keeps high shoulders from lifting the front legs' upper joints with them; at the
    // hips it changes nothing.
    const float belly = torso.bottom[station], back = std::min(torso.top[station], torso.top[0] + 0.04f);
    const float x = torso.halfWidth[station] * 0.62f * SideOf(leg), ankle = legs.hooves ? 0.075f : 0.055f;
    const std::array<vec3, 4> front{vec3(x, mix(belly, back, 0.55f), 0.04f), vec3(x, belly + 0.04f, -0.035f),
                                    vec3(x * 0.88f, legs.wrist, -0.005f), vec3(x * 0.85f, ankle, 0)};
    // Heavy legs stand straighter.
    const float angled = 1 - 0.5f * smoothstep(0.04f, 0.08f, legs.girth.z);
    const std::array<vec3, 4> hind{vec3(x, mix(belly, back, 0.58f), -0.01f), vec3(x * 1.05f, belly - 0.02f, 0.045f),
                                   vec3(x * 0.98f, legs.hock, -0.115f * angled),
                                   vec3(x * 0.98f, ankle, -0.09f * angled)};
    for (int joint = upper; joint <= foot; ++joint)
        joints[Leg(leg, joint)] = (IsFront(leg) ? front : hind)[joint] * species.height + axisZ * StationZ(station);
}

vec3 AnimalRig::OnHead(vec3 point) const {
    return joints[skull] + Turn(species.head.pitch) * point * species.head.length * species.height;
}

float AnimalRig::StationZ(int station) const {
    return vec4(-0.33f, -0.12f, 0.1f, 0.31f)[station] * species.torso.length * species.height;
}

vec3 AnimalRig::OnTail(float part) const {
    constexpr int steps = 12;
    const Torso& torso = species.torso;
    vec3 point(0, mix(torso.bottom[0], torso.top[0], 0.76f), -0.445f * torso.length);
    for (int i = 0; i < steps; ++i) {
        // For part 0.5, step 6 of 12 starts a quarter of the way down the tail and takes the droop
        // found there, so all parts follow nearly the same curve.
        const float droop = mix(species.tail.droop.x, species.tail.droop.y, part * float(i) / steps);
        point -= Turn(-droop) * axisZ * species.tail.length * part / float(steps);
    }
    return point * species.height;
}

Pose AnimalRig::Rest() const {
    Pose pose(count);
    for (int i = hips; i < count; ++i) pose[i].position = joints[i] - joints[ParentOf(i)];
    return pose;
}

void AnimalRig::AddBones(Model& model) const {
    const Pose rest = Rest();
    for (int i = 0; i < count; ++i) model.Add({NameOf(i), ParentOf(i), rest[i]});
    model.boneCount = count;
}

vec3 AnimalRig::Carried(const Pose& pose, int carrier, vec3 point) const {
    const Placement placement = InRootSpace(pose, carrier);
    return pose[root].position + placement.position + placement.rotation * (point - joints[carrier]);
}

Pose AnimalRig::Solve(const Stance& stance) const {
    Pose pose = Rest();
    // Feet are solved relative to the root, so one that stays on its spot needs the opposite
    // offset: travel 0.5 goes with offset.z -0.5.
    pose[root].position.z = stance.travel * species.height;

    // The trunk leans and bends about its middle, though the hips are its first bone.
    pose[hips].rotation = TurnBy(stance.lean) * Turn(-stance.bend.x, -stance.bend.y);
    // Puts the spine joint at its standing place plus the shift, however the hips are turned, so
    // their rotation must be set first.
    pose[hips].position = joints[spine] + stance.shift * species.height - pose[hips].rotation * pose[spine].position;
    // Turns add up along the chain: a sideways bend of 10 alone leaves the hips at -10, the spine
    // at 3 and the chest at 10.
    pose[spine].rotation = Turn(stance.bend.x * 1.3f, stance.bend.y * 1.3f);
    pose[chest].rotation = Turn(stance.bend.x * 0.3f, stance.bend.y * 0.7f);

    pose[neck1].rotation = TurnBy(stance.neck * vec3(0.72f, 0.5f, 0.5f));
    pose[neck2].rotation = TurnBy(stance.neck * vec3(0.28f, 0.5f, 0.5f));
    pose[skull].rotation = TurnBy(stance.head);
    pose[earLeft].rotation = Turn(-stance.ears.x * 0.7f, stance.ears.x);
    pose[earRight].rotation = Turn(-stance.ears.y * 0.7f, -stance.ears.y);
    for (int i = 0; i < 3; ++i)
        pose[tail1 + i].rotation = Turn(stance.tail.x * vec3(0.7f, 0.2f, 0.1f)[i], 0, stance.tail.y * 0.45f);

    // Legs come last because they start from the final placement of the hips or chest.
    for (int leg = 0; leg < 4; ++leg) SolveLeg(leg, stance, pose);
    return pose;
}

void AnimalRig::SolveLeg(int leg, const Stance& stance, Pose& pose) const {
    const int first = Leg(leg, upper);
    const vec3* rest = &joints[first];
    const Stance::Foot& step = stance.feet[leg];
    const bool front = IsFront(leg);
    const Placement girdle = InRootSpace(pose, ParentOf(first));
    const vec3 socket = InRootSpace(pose, first).position;

    const vec3 planted = rest[foot] + step.offset * species.height;
    vec3 target = mix(planted, socket + girdle.rotation * (planted - rest[upper]), stance.limp);
    // Keeps the foot joint from sinking below its standing height, or below 60% of it at full
    // limp.
    target.y = std::max(target.y, rest[foot].y * (1 - 0.4f * stance.limp));

    // The whole leg swings to the target; the cannon then folds against it, the more so the shorter the leg has to be.
    const vec3 standing = rest[foot] - rest[upper];
    const quat swing =
        glm::rotation(normalize(girdle.rotation * standing), normalize(target - socket)) * girdle.rotation;
    // Zero when the target is at least as far off as in standing. At 80% of that distance it is
    // 0.2, which turns an unfolded front cannon by 5 degrees and a hind one by -17.
    const float squeeze = std::max(1 - distance(target, socket) / length(standing), 0.f);
    const quat cannonTurn = swing * Turn(front ? step.fold * 70 + squeeze * 25 : -squeeze * 85);
    const vec3 wrist = target - cannonTurn * (rest[foot] - rest[cannon]);

    // Shoulder blades and hips give way where the leg alone cannot reach, so that a planted foot never moves.
    const float thigh = distance(rest[upper], rest[lower]), shank = distance(rest[lower], rest[cannon]);
    const float longest = mix(distance(rest[upper], rest[cannon]), thigh + shank, 0.8f);
    const float reach = std::clamp(distance(socket, wrist), std::abs(thigh - shank) + thigh * 0.3f, longest);
    // Where reach was clamped, the top of the leg slides along the line to make up the difference:
    // with the wrist 0.6 away and a reach of 0.5, it moves 0.1 towards the wrist.
    const vec3 line = normalize(wrist - socket), top = wrist - line * reach;
    // Law of cosines: how far down the line the knee lies. Thigh and shank of 0.3 with a reach of
    // 0.48 give 0.24, and the knee then stands 0.18 off the line.
    const float along = (thigh * thigh - shank * shank + reach * reach) / (2 * reach);
    const vec3 restLine = normalize(rest[cannon] - rest[upper]), restThigh = rest[lower] - rest[upper];
    const quat plane = glm::rotation(swing * restLine, line) * swing;
    // The part of the standing thigh that points away from the leg's line, so the knee bends the
    // same way as in standing. The standing knee must lie off that line, or there is no direction
    // to normalize.
    const vec3 bulge = plane * normalize(restThigh - restLine * dot(restThigh, restLine));
    const vec3 knee = top + line * along + bulge * std::sqrt(std::max(thigh * thigh - along * along, 0.f));

    // A long paw may hang down only as far as there is room under it.
    const float room = (target.y - rest[foot].y * 0.8f) / (species.legs.foot.y * species.height * 1.4f);
    // The smaller limit wins: a front foot with fold 1 and room 0.5 hangs by 35 degrees, not 85.
    const float hang = std::min(step.fold * (front ? 85.f : 55.f), 70 * std::max(room, 0.f));

    // Carries a standing bone direction along with the leg's plane, then adds the shortest turn
    // onto its new direction. The two must not be opposite, as the quaternion would then be zero.
    const auto aim = [&](vec3 from, vec3 to) {
        const vec3 a = normalize(plane * from), b = normalize(to);
        return normalize(quat(1 + dot(a, b), cross(a, b))) * plane;
    };
    // These rotations are in root space. Without limp the foot's does not depend on the cannon, so
    // a planted foot stays level.
    const std::array turns{aim(restThigh, knee - top), aim(rest[cannon] - rest[lower], wrist - knee), cannonTurn,
                           slerp(Turn(hang), cannonTurn * Turn(30), stance.limp)};
    pose[first].position += inverse(girdle.rotation) * (top - socket);
    // A pose stores rotations relative to the parent, so the parent's is taken off: the girdle's
    // for the upper bone, the previous turn for the others.
    for (int joint = upper; joint <= foot; ++joint)
        pose[first + joint].rotation = inverse(joint == upper ? girdle.rotation : turns[joint - 1]) * turns[joint];
}

}  // namespace models
