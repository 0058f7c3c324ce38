/*
 * Plays one visit to a state and samples its clips into a pose. Parameters first choose the pair
 * of motions to blend, the blended length and, for scrubbed states, the time itself; time then
 * moves no further than the next stop, so that the caller can apply the pose and take due calls
 * there before going on. Calls come from the leading motion alone, the one with the greater
 * weight, with their times stretched to the blended length. Sampling changes nothing in the visit
 * and can be repeated at any share of the length.
 */
#include "engine/animation/Playback.h"

#include <algorithm>

namespace engine {
namespace {

/// Sums of frame times fall a little short of the round times they should reach.
constexpr float slackSeconds = 1e-4f;

}  // namespace

// Old values stay in place and only the presence flags are reset, so a value may be read only
// after Has confirms it.
void Pose::Clear(size_t propertyCount) {
    values.resize(propertyCount);
    present.assign(propertyCount, 0);
    properties.clear();
}

// A property is listed once however often it is set. Overwriting a present property leaves the
// list untouched, which lets callers set values while they walk Properties().
void Pose::Set(int property, Vec4 value) {
    values[property] = value;
    if (std::exchange(present[property], 1) == 0) properties.push_back(property);
}

Playback::Playback(const State& visited, std::vector<Vec4> entry, bool isAdditive)
    : state(&visited),
      entryValues(std::move(entry)),
      length(visited.motions.front().clip.length),
      additive(isAdditive) {}

void Playback::FollowParameters(std::span<const float> parameters) {
    if (state->blend >= 0) {
        const auto& motions = state->motions;
        const float value = parameters[state->blend];
        const AnimationClip* ledBefore = &Leading();
        // Finds the last motion whose threshold the value has reached, so thresholds must ascend.
        // With thresholds 0, 1 and 2 a value of 1.5 gives lower = 1 and the motion above it as
        // upper; at the last motion both are the same.
        for (lower = 0; lower + 1 < motions.size() && value >= motions[lower + 1].threshold;) ++lower;
        const size_t upper = std::min(lower + 1, motions.size() - 1);
        upperWeight = InverseLerp(motions[lower].threshold, motions[upper].threshold, value);

        const float blended = Lerp(motions[lower].clip.length, motions[upper].clip.length, upperWeight);
        // Keeps the share played when the length changes: at time 1 of 2, a new length of 3 moves
        // the time to 1.5.
        if (blended != length) time = length > 0 ? time / length * blended : 0;
        length = blended;
        // Another motion now supplies the calls, so the counter is set past those whose time has
        // gone by; this needs calls sorted by time. At time 0 nothing is skipped, so a call at the
        // very start still gets made.
        if (&Leading() != ledBefore && time > 0) {
            const auto isPast = [&](const AnimationCall& call) { return BlendTime(call.time) <= time; };
            nextCall = std::ranges::count_if(Leading().calls, isPast);
        }
    }
    if (state->scrub >= 0) time = Clamp01(parameters[state->scrub]) * length;
}

// With a clip of length 2 in a blend of length 3, a call at 1 falls due at 1 / 2 * 3 = 1.5. A clip
// without length keeps its times, which avoids dividing by zero.
float Playback::BlendTime(float clipTime) const {
    const float clipLength = Leading().length;
    return clipLength == length || clipLength == 0 ? clipTime : clipTime / clipLength * length;
}

float Playback::NextStop() const {
    float stop = length;
    if (nextCall < Leading().calls.size()) stop = std::min(stop, BlendTime(Leading().calls[nextCall].time));
    for (const AnimatorController::Transition& transition : state->transitions) {
        if (!HasPlayed(transition.after)) stop = std::min(stop, transition.after * length);
    }
    // A call that is already due lies at or before the present time; the lower bound keeps time
    // from running backwards to it.
    return std::max(stop, time);
}

float Playback::SecondsToNextStop() const {
    // Asked before IsStill, because a clip that stands at its end can still have calls waiting
    // there.
    if (HasDueCall()) return 0;
    return IsStill() ? std::numeric_limits<float>::infinity() : (NextStop() - time) / state->speed;
}

// Root motion is the difference between two offsets within one cycle, so a single move must not
// cross the end of a loop.
Vec3 Playback::MoveTo(float newTime) {
    const float before = NormalizedTime();
    time = newTime;
    const auto travelled = [&](size_t motion) {
        const AnimationClip& clip = state->motions[motion].clip;
        return clip.RootOffset(NormalizedTime() * clip.length) - clip.RootOffset(before * clip.length);
    };
    return upperWeight > 0 ? Lerp(travelled(lower), travelled(lower + 1), upperWeight) : travelled(lower);
}

Vec3 Playback::Advance(float seconds) {
    if (IsStill() || seconds <= 0) return Vec3(0);
    const float stop = NextStop();
    const float wanted = time + seconds * state->speed;
    // Lands exactly on a stop that is reached, passed or missed by less than the slack: with a
    // stop at 1, a wanted time of 0.99995 becomes 1, and the call or transition there falls due in
    // this frame.
    return MoveTo(wanted >= stop - slackSeconds ? stop : wanted);
}

Vec3 Playback::Coast(float seconds) {
    Vec3 travelled(0);
    // At time 0.75 of a loop of length 1, a rest of 0.5 is played as 0.25 to the end, a wrap, and
    // 0.25 from the start. A clip that does not loop is still at its end, which ends the walk, as
    // does a loop of length 0.
    for (float rest = seconds * state->speed; rest > 0 && !IsStill(); Wrap()) {
        const float step = std::min(rest, length - time);
        travelled += MoveTo(step < rest ? length : time + step);
        rest -= step;
    }
    return travelled;
}

bool Playback::Wrap() {
    if (IsStill() || time < length) return false;
    time = 0;
    nextCall = 0;
    return true;
}

bool Playback::HasDueCall() const {
    return nextCall < Leading().calls.size() && BlendTime(Leading().calls[nextCall].time) <= time;
}

const AnimationCall* Playback::TakeDueCall() {
    // The counter moves on before the call is made, so code run by the call cannot receive it a
    // second time.
    return HasDueCall() ? &Leading().calls[nextCall++] : nullptr;
}

Vec4 Playback::SampleTrack(const AnimationTrack& track, float clipTime, const BoundProperty& property) const {
    const AnimationTrack::Context context{property.rest, additive ? property.rest : entryValues[track.property],
                                          property.target.IsRotation(), property.target.IsDiscrete()};
    const Vec4 value = track.Sample(clipTime, context);
    // Additive values are changes since time 0: a track that starts at 3 and now gives 5 yields 2.
    // For rotations the change is the inverse of the first times the present one, to be multiplied
    // on the right of what lies below.
    if (!additive) return value;
    const Vec4 first = track.Sample(0, context);
    return context.isRotation ? AsTrackValue(glm::conjugate(AsRotation(first)) * AsRotation(value)) : value - first;
}

void Playback::SampleAt(float share, Pose& pose, std::span<const BoundProperty> properties) const {
    pose.Clear(properties.size());
    // The exact time where it is known, so that a key and a call at the same time meet.
    const auto timeIn = [&](const AnimationClip& clip) {
        return clip.length == length && share == NormalizedTime() ? time : share * clip.length;
    };
    const AnimationClip& clip = state->motions[lower].clip;
    for (const AnimationTrack& track : clip.tracks) {
        pose.Set(track.property, SampleTrack(track, timeIn(clip), properties[track.property]));
    }
    // With no weight above there may be no motion at lower + 1, so this return must come before it
    // is indexed.
    if (upperWeight == 0) return;

    const AnimationClip& upper = state->motions[lower + 1].clip;
    const auto blend = [&](int index, std::optional<Vec4> from, std::optional<Vec4> to) {
        const BoundProperty& property = properties[index];
        // A property that only one of the two motions drives is blended with its rest value, or
        // with no change in an additive layer. Discrete properties have no in-between, so their
        // weight is rounded and they switch.
        const Vec4 absent = additive ? Neutral(property) : property.rest;
        const float weight = property.target.IsDiscrete() ? Round(upperWeight) : upperWeight;
        pose.Set(index,
                 BlendTrackValues(from.value_or(absent), to.value_or(absent), weight, property.target.IsRotation()));
    };
    // The two loops cover separate properties: first those only the lower clip drives, then all of
    // the upper clip's, so no value is blended twice.
    for (const AnimationTrack& track : clip.tracks) {
        if (std::ranges::find(upper.tracks, track.property, &AnimationTrack::property) == upper.tracks.end()) {
            blend(track.property, pose[track.property], std::nullopt);
        }
    }
    for (const AnimationTrack& track : upper.tracks) {
        blend(track.property, pose.Has(track.property) ? std::optional(pose[track.property]) : std::nullopt,
              SampleTrack(track, timeIn(upper), properties[track.property]));
    }
}

}  // namespace engine
