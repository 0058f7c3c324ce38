#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/assets/DataNode.h"
#include "engine/math/Math.h"

namespace engine {

/// The course of one value over time.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value{0};
        /// How the value comes from the key before; without one it jumps at this key's time.
        std::optional<EaseType> ease = EaseType::Lerp;
        /// How many numbers were written: 0 for a word, which `value.x` then finds in `words`.
        uint8_t count = 4;
        /// Stands for the value that the property had before the animator touched it.
        bool isRest = false;
    };

    /// What keys are measured against.
    struct Context {
        Vec4 rest{0};
        /// The value when the state was entered, from which a first key after time 0 is approached.
        Vec4 entry{0};
        bool isRotation = false;
        bool isDiscrete = false;
    };

    /// "0: 0.8, 0.25: 1 OutBack", or a lone value.
    void ParseKeys(std::string_view text, std::optional<EaseType> defaultEase, float delay);
    Vec4 Sample(float time, const Context& context) const;

    /// Index into the controller's properties.
    int property = 0;
    /// The keys are offsets from the rest value.
    bool relative = false;
    std::vector<Key> keys;
    std::vector<std::string> words;
};

/// A call that a clip makes at a time.
struct AnimationCall {
    float time = 0;
    std::string object;
    std::string method;
    std::string argument;
    bool optional = false;
    DataNode origin;
};

/// Tracks and calls over one stretch of time.
struct AnimationClip {
    /// How far the root has come at that time, in the animator's space.
    Vec3 RootOffset(float time) const { return rootMotion.keys.empty() ? Vec3(0) : Vec3(rootMotion.Sample(time, {})); }

    float length = 0;
    std::vector<AnimationTrack> tracks;
    /// In the order of their times.
    std::vector<AnimationCall> calls;
    AnimationTrack rootMotion;
};

/// The ease of that name; none for "Step". Throws for anything else.
std::optional<EaseType> ParseKeyEase(std::string_view name);

/// Track values hold a rotation as x, y, z, w.
inline Quat AsRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}
inline Vec4 AsTrackValue(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
/// Gives the ends exactly, and goes beyond them for a `t` outside 0..1.
Vec4 BlendTrackValues(Vec4 from, Vec4 to, float t, bool isRotation);

}  // namespace engine
