#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

/// The values that clips give to a controller's properties, and which properties have one.
class Pose {
public:
    void Clear(size_t propertyCount);
    void Set(int property, Vec4 value);
    bool Has(int property) const { return present[property] != 0; }
    Vec4 operator[](int property) const { return values[property]; }
    /// The properties that have a value, in the order they got it.
    std::span<const int> Properties() const { return properties; }

private:
    std::vector<Vec4> values;
    std::vector<uint8_t> present;
    std::vector<int> properties;
};

/// What is known of each property while a controller plays on real objects.
struct BoundProperty {
    AnimatedProperty target;
    Vec4 rest{0};
    bool written = false;
};

/// One visit to a state: how far it has played, and which of its motions it blends.
class Playback {
public:
    using State = AnimatorController::State;

    Playback() = default;
    /// `entry` holds each property's present value. The values of an additive visit are changes from the first key.
    Playback(const State& visited, std::vector<Vec4> entry, bool isAdditive);

    /// Null before the first state is entered.
    const State* Visited() const { return state; }
    float Length() const { return length; }
    float NormalizedTime() const { return length > 0 ? time / length : 1; }
    bool HasPlayed(float share) const { return time >= share * length; }
    /// Time can change nothing any more.
    bool IsStill() const { return state->scrub >= 0 || (time >= length && !(state->loop && length > 0)); }
    Vec4 EntryValue(int property) const { return entryValues[property]; }
    /// For a visit that is over: gives up its entry values, so that the next one can use their room.
    std::vector<Vec4> TakeEntryValues() { return std::move(entryValues); }

    void FollowParameters(std::span<const float> parameters);
    /// The seconds until the next call, timed transition or end of the clip.
    float SecondsToNextStop() const;
    /// Goes no further than the next stop. Gives the root's motion.
    Vec3 Advance(float seconds);
    /// Goes on through the ends of a loop and makes no calls: for a state that is fading out.
    Vec3 Coast(float seconds);
    /// Starts the next cycle of a loop that has reached its end; false otherwise.
    bool Wrap();
    bool HasDueCall() const;
    /// The next call whose time has come, once.
    const AnimationCall* TakeDueCall();

    void Sample(Pose& pose, std::span<const BoundProperty> properties) const {
        SampleAt(NormalizedTime(), pose, properties);
    }
    void SampleAt(float share, Pose& pose, std::span<const BoundProperty> properties) const;

    /// The value that changes nothing when it is added.
    static Vec4 Neutral(const BoundProperty& property) { return {0, 0, 0, property.target.IsRotation() ? 1 : 0}; }

private:
    const AnimationClip& Leading() const { return state->motions[upperWeight > 0.5f ? lower + 1 : lower].clip; }
    /// A time of the leading clip as a time of the blend.
    float BlendTime(float clipTime) const;
    float NextStop() const;
    Vec3 MoveTo(float newTime);
    Vec4 SampleTrack(const AnimationTrack& track, float clipTime, const BoundProperty& property) const;

    const State* state = nullptr;
    std::vector<Vec4> entryValues;
    float time = 0;
    float length = 0;
    size_t lower = 0;
    float upperWeight = 0;
    size_t nextCall = 0;
    bool additive = false;
};

}  // namespace engine
