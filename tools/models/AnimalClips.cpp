/*
 * Computes the clips of an animal from formulas instead of recorded motion. Each stance function
 * maps a time from 0 to 1 to a Stance, and AnimalClips samples it evenly and has the rig solve
 * each sample into a frame. Species proportions and the gait and fall tables shape the result, so
 * one set of functions serves different animals. Offsets are in shoulder heights and turns in
 * degrees.
 */
#include "tools/models/AnimalClips.h"

#include <algorithm>
#include <functional>

namespace models {
namespace {

/// A way of going. Times are parts of a cycle, lengths shoulder heights.
struct Gait {
    const char* name;
    float seconds;  ///< Of a cycle for an animal one metre high; taller ones swing slower, like pendulums.
    float stride;
    float contact;  ///< How long a foot stays down.
    // The part of the cycle at which each leg touches down, by leg number; Going subtracts it from
    // the time to get the leg's own phase.
    vec4 footfalls;
    float lift, crouch, bounce;
    float neck;  ///< Degrees lowered.
    bool gallop = false;
};

constexpr std::array gaits{
    Gait{"Walk", 1.1f, 0.8f, 0.64f, {0.25f, 0.75f, 0, 0.5f}, 0.075f, 0.014f, 0.007f, 10},
    Gait{"Trot", 0.64f, 1.3f, 0.42f, {0.5f, 0, 0, 0.5f}, 0.13f, 0.035f, 0.018f, 6},
    Gait{"Sneak", 1.5f, 0.66f, 0.74f, {0.25f, 0.75f, 0, 0.5f}, 0.07f, 0.1f, 0.004f, 30},
    Gait{"Run", 0.47f, 3.0f, 0.22f, {0.42f, 0.53f, 0, 0.1f}, 0.22f, 0.045f, 0.04f, 14, true},
};

// One full sine for each unit of `cycles`. A whole multiple of the time therefore ends where it
// began, which lets a gait loop without a jump.
float Wave(float cycles) {
    return std::sin(cycles * 2 * pi);
}

/// Rises from 0 to 1 after `from` and is back at `to`.
float Hold(float time, float from, float to, float ease) {
    // With from 0, to 1 and ease 0.22 the value is 1 between 0.22 and 0.78. The two ramps must not
    // overlap, or it never reaches 1.
    return smoothstep(from, from + ease, time) - smoothstep(to - ease, to, time);
}

// The ramps meet in the middle, so the value touches 1 at a single moment: 0.225 for a pulse from
// 0 to 0.45.
float Pulse(float time, float from, float to) {
    return Hold(time, from, to, (to - from) / 2);
}

Stance::Foot Step(const Gait& gait, float stride, float phase) {
    const float sweep = stride * gait.contact;
    // On the ground the foot goes back by `stride` a cycle, exactly as fast as Going moves the
    // body forward, so it does not slide. Walk at stride 0.8 and contact 0.64 runs from 0.256 to
    // -0.256.
    if (phase < gait.contact) return {axisZ * (sweep / 2 - stride * phase)};
    // The foot leaves and meets the ground while still moving backwards, which gives the swing its follow-through.
    const float part = (phase - gait.contact) / (1 - gait.contact);
    // The cubic is 0 at both ends and has slope 1 there, so a factor of stride * (1 - contact)
    // matches the ground speed at lift-off and landing. The cap of 1.6 sweeps takes over for
    // contacts below about 0.38, which in the table is Run.
    const float follow = std::min(stride * (1 - gait.contact), sweep * 1.6f) * part * (1 - part) * (1 - 2 * part);
    const float arc = std::sin(part * pi);
    return {{0, gait.lift * arc, sweep * (smoothstep(0.f, 1.f, part) - 0.5f) - follow},
            std::min(gait.lift * 7, 1.f) * arc * (1.25f - part * 0.7f)};
}

Stance Going(const Species& species, const Gait& gait, float time) {
    const float stride = gait.stride * species.stride;
    Stance stance;
    stance.travel = stride * time;
    for (int leg = 0; leg < 4; ++leg) {
        Stance::Foot& foot = stance.feet[leg];
        // fract keeps the phase in 0 to 1 for a leg whose footfall is still ahead: time 0.1 and
        // footfall 0.75 give 0.35.
        foot = Step(gait, stride, glm::fract(time - gait.footfalls[leg]));
        foot.offset.y *= species.stride;
        if (!IsFront(leg)) foot.offset.z += 0.06f;
    }

    // An animal that carries its head low has little left to lower.
    const float neck = gait.neck * std::clamp(species.neck.angle / 35, 0.2f, 1.2f);
    // A gallop moves the trunk once a cycle, the other gaits twice, once for each half of the
    // footfalls.
    if (gait.gallop) {
        stance.shift.y = gait.bounce * Wave(time - 0.62f) - gait.crouch;
        stance.lean.x = 7 * Wave(time - 0.35f);
        stance.bend.x = 9 * Wave(time - 0.62f);
        stance.neck.x = neck - 8 * Wave(time - 0.45f);
        stance.head.x = -neck - 6;
        stance.ears = vec2(45);
        stance.tail.x = species.tail.alarm + 12 * Wave(time - 0.6f);
        return stance;
    }
    // The trunk is lowest at half the contact time and again half a cycle later. For Trot that is
    // 0.21, the middle of the step that began at 0.
    stance.shift.y = -gait.bounce * Wave(2 * time - gait.contact + 0.25f) - gait.crouch * species.stride;
    stance.lean.z = 1.5f * Wave(time);
    stance.bend.y = 2 * Wave(time + 0.25f);
    stance.neck = {neck + 2.5f * Wave(2 * time + 0.6f), -3 * Wave(time + 0.25f), 0};
    // Takes back three quarters of the neck's turn, so that the head stays nearly level while the
    // neck sinks.
    stance.head.x = -neck * 0.75f - 1.5f * Wave(2 * time + 0.5f);
    stance.ears = vec2(4 * Wave(2 * time));
    stance.tail = {6 + 3 * Wave(2 * time), 12 * Wave(time - 0.1f)};
    return stance;
}

// The base of the idles. Its terms are 0 at time 0 and 1, and the idles add movements that also
// fade out there, so that one idle can follow another without a jump.
Stance Standing(float time) {
    Stance stance;
    stance.shift = {0.006f * Wave(time), -0.003f * (1 - std::cos(time * 4 * pi)), 0};
    stance.neck.x = 1.2f * Wave(2 * time);
    stance.tail.y = 10 * Wave(2 * time) * Pulse(time, 0, 1);
    stance.ears = {35 * Pulse(time, 0.3f, 0.38f), 35 * Pulse(time, 0.66f, 0.74f)};
    return stance;
}

void LowerHead(Stance& stance, const Species& species, float neckDegrees, float amount) {
    stance.shift.y -= 0.035f * amount;
    stance.lean.x += 6 * amount;
    stance.neck.x += neckDegrees * amount;
    // Neck and head together turn by 56 minus the head's pitch, whatever the neck does. With pitch
    // 30 and a neck turn of 50 the head turns by -24.
    stance.head.x += (56 - species.head.pitch - neckDegrees) * amount;
}

/// How far the neck has to go down for the muzzle to reach the grass.
float GrazingAngle(const AnimalRig& rig) {
    // Tries whole degrees with the rig's own solution until the tip of the head is under 0.07
    // shoulder heights. If it never gets there, the limit of the loop is the answer, 93 for a neck
    // angle of 35.
    int degrees = 0;
    for (; float(degrees) < rig.species.neck.angle + 58; ++degrees) {
        Stance stance;
        LowerHead(stance, rig.species, float(degrees), 1);
        if (rig.Carried(rig.Solve(stance), bone::skull, rig.OnHead(axisZ)).y < 0.07f * rig.species.height) break;
    }
    return float(degrees);
}

Stance Grazing(const Species& species, float neckDegrees, float time) {
    Stance stance = Standing(time);
    const float down = Hold(time, 0, 1, 0.22f);
    // Must be the same function that GrazingAngle measured with, or the muzzle would miss the
    // grass.
    LowerHead(stance, species, neckDegrees, down);
    stance.neck.y += 8 * Wave(time * 1.5f) * down;
    stance.head.x += 3 * Wave(time * 9) * down;
    return stance;
}

void Look(Stance& stance, float amount) {
    // A full look turns neck and head by 36 + 24 = 60 degrees. The sign of `amount` picks the
    // side, and abs raises the neck alike on both.
    stance.neck += vec3(-5 * std::abs(amount), 36 * amount, 0);
    stance.head += vec3(0, 24 * amount, -4 * amount);
}

Stance LookingAround(float time) {
    Stance stance = Standing(time);
    // The second look begins at 0.45, before the first ends at 0.52, so the head swings across
    // without stopping in the middle.
    Look(stance, Hold(time, 0.03f, 0.52f, 0.16f) - Hold(time, 0.45f, 0.97f, 0.18f));
    return stance;
}

Stance Scenting(float time) {
    Stance stance = Standing(time);
    const float raised = Hold(time, 0.05f, 0.92f, 0.25f);
    stance.neck += vec3(-10, 12 * Wave(time), 0) * raised;
    stance.head.x += (-24 + 2 * Wave(time * 8)) * raised;
    stance.ears += 25 * raised;
    return stance;
}

Stance Pawing(float time) {
    Stance stance = Standing(time);
    const float raised = Pulse(time, 0.1f, 0.32f) + Pulse(time, 0.3f, 0.52f), shake = Pulse(time, 0.58f, 0.92f);
    stance.feet[0] = {vec3(0, 0.11f, 0.07f) * raised, 0.75f * raised};
    stance.neck += vec3(14 * Hold(time, 0.02f, 0.7f, 0.18f), 0, 9 * Wave(time * 11) * shake);
    stance.head.z += 16 * Wave(time * 11 - 0.1f) * shake;
    stance.ears += 25 * Wave(time * 11 - 0.25f) * shake;
    return stance;
}

// Unlike the idles this ends in a held pose: at time 1 the flinch is over, but `alert` is still 1.
Stance Startled(const Species& species, float time) {
    Stance stance;
    const float flinch = Pulse(time, 0, 0.45f), alert = smoothstep(0.03f, 0.3f, time);
    stance.shift = vec3(0, -0.06f, -0.04f) * flinch + vec3(0, -0.015f, -0.02f) * alert;
    stance.neck.x = -16 * alert;
    stance.head = {8 * alert, 22 * Hold(time, 0.2f, 1, 0.2f), 0};
    stance.ears = vec2(40 * flinch - 15 * alert);
    stance.tail.x = species.tail.alarm * 0.7f * alert;
    return stance;
}

/// How an animal goes down: what it does when struck, and the side that it ends on.
struct Fall {
    const char* name;
    // 1 or -1, the side of the body that ends on the ground; `rear` and `kneel` weigh how much of
    // each movement comes first.
    float side;
    float rear, kneel;
};

constexpr std::array falls{Fall{"DieLeft", 1, 0.25f, 0.3f}, Fall{"DieRight", -1, 0.25f, 0.3f},
                           Fall{"DieFront", 1, 0, 1}, Fall{"DieSpecial", -1, 1, 0}};

Stance Falling(const AnimalRig& rig, const Fall& fall, float time) {
    const Species& species = rig.species;
    const float struck = Pulse(time, 0, 0.2f), reared = Pulse(time, 0, 0.42f) * fall.rear;
    const float sag = smoothstep(0.1f, 0.42f, time), knelt = Hold(time, 0.06f, 0.62f, 0.24f) * fall.kneel;
    // Stays 0 until 0.2 and reaches 1 at 0.58. The power makes the topple start slowly: halfway,
    // at 0.39, it is only about 0.22.
    const float over = std::pow(std::clamp((time - 0.2f) / 0.38f, 0.f, 1.f), 2.2f);
    const float rebound = Pulse(time, 0.56f, 0.74f), settled = smoothstep(0.5f, 0.82f, time);
    // The shift that brings the spine down to just under half the trunk's width above the ground.
    // A half width of 0.2 and a spine at 0.8 give 0.19 - 0.8 = -0.61.
    const float lying = species.torso.halfWidth[2] * 0.95f - rig.Joint(bone::spine).y / species.height;

    Stance stance;
    stance.shift.x = fall.side * (0.03f * struck + 0.3f * over);
    // As `over` reaches 1, `lying` replaces the rearing and sagging, so the falls end at the same
    // height, with a small bounce on the way.
    stance.shift.y = mix(0.1f * reared - 0.17f * sag * species.stride, lying, over) + 0.025f * rebound;
    stance.lean = {15 * knelt * (1 - over) - 28 * reared, 0, -fall.side * (8 * sag + 78 * over + 6 * rebound)};
    stance.bend = {7 * struck, fall.side * 6 * struck};
    stance.neck = {-18 * struck + species.neck.angle * 0.35f * sag,
                   fall.side * (11 * settled - 16 * Pulse(time, 0.3f, 0.8f)), 0};
    // Antlers prop the head up instead of sinking into the ground.
    stance.head = {-14 * struck - 20 * sag, 0, species.growths.empty() ? 0 : fall.side * 42 * over};
    stance.ears = vec2(45 * smoothstep(0.f, 0.1f, time));
    stance.tail = {30 * struck, fall.side * 25 * settled};
    stance.limp = smoothstep(0.f, 0.8f, over);
    for (int leg = 0; leg < 4; ++leg) {
        // The legs away from the ground hang over towards it and give a last kick; the lower ones
        // stay tucked.
        const bool uppermost = SideOf(leg) != fall.side;
        const float raised = IsFront(leg) ? reared : 0, kick = Pulse(time, 0.7f, 0.9f) * (uppermost ? 0.06f : 0);
        const vec3 slack(uppermost ? fall.side * 0.2f * settled : 0, 0.03f, (uppermost ? 0.1f : -0.08f) - kick);
        stance.feet[leg] = {slack * over + vec3(0, 0.42f, 0.08f) * raised,
                            raised + (IsFront(leg) ? std::max(knelt, 0.35f * over) : 0)};
    }
    return stance;
}

}  // namespace

std::vector<Clip> AnimalClips(const AnimalRig& rig) {
    const Species& species = rig.species;
    std::vector<Clip> clips;
    const auto add = [&](const char* name, float seconds, int spans, const std::function<Stance(float)>& stanceAt) {
        Clip& clip = clips.emplace_back(Clip{name, seconds});
        // Both ends are sampled, so 40 spans make 41 frames, and a looping clip holds its first
        // pose again at the end.
        for (int i = 0; i <= spans; ++i) clip.frames.push_back(rig.Solve(stanceAt(float(i) / float(spans))));
    };
    const auto addGesture = [&](const char* name, float seconds, const std::function<void(Stance&, float)>& move) {
        add(name, seconds, 24, [&](float time) {
            // A gesture starts from the default stance and sets only what it moves; `partial`
            // marks the clip as such.
            Stance stance;
            move(stance, time);
            return stance;
        });
        clips.back().partial = true;
    };

    for (const Gait& gait : gaits)
        add(gait.name, gait.seconds * std::sqrt(species.height), 40, [&](float t) { return Going(species, gait, t); });

    // Searched once for the rig, as it solves up to a whole pose for each degree tried.
    const float grazingAngle = GrazingAngle(rig);
    add("Idle0", 5, 75, [&](float t) { return Grazing(species, grazingAngle, t); });
    add("Idle1", 4, 50, Standing);
    add("Idle2", 4, 50, LookingAround);
    add("Idle3", 4, 60, Scenting);
    add("Idle4", 4, 90, Pawing);
    add("Detected", 0.8f, 24, [&](float t) { return Startled(species, t); });
    for (const Fall& fall : falls) add(fall.name, 1.8f, 54, [&](float t) { return Falling(rig, fall, t); });

    addGesture("LookLeft", 2, [](Stance& stance, float t) { Look(stance, 0.7f * Hold(t, 0, 1, 0.3f)); });
    addGesture("LookRight", 2, [](Stance& stance, float t) { Look(stance, -0.7f * Hold(t, 0, 1, 0.3f)); });
    addGesture("EarFlick", 0.6f,
               [](Stance& stance, float t) { stance.ears = 45.f * vec2(Pulse(t, 0, 0.6f), Pulse(t, 0.4f, 1)); });
    addGesture("TailFlick", 1,
               [](Stance& stance, float t) { stance.tail = vec2(20, 45 * Wave(2 * t)) * Pulse(t, 0, 1); });
    return clips;
}

}  // namespace models
