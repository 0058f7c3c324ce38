#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The keys of one node's local position, rotation or scale, in the engine's left-handed space.
struct ModelTrack {
    enum class Property { Position, Rotation, Scale };

    /// The value at a time in seconds, clamped to the keys: x, y, z, and w for a rotation.
    Vec4 Sample(float time) const;

    /// The name of the object that the importer made of the node.
    std::string node;
    Property property = Property::Position;
    /// Holds each key until the next instead of blending.
    bool stepped = false;
    /// Ascending, at least one, and as many as there are values.
    std::vector<float> times;
    std::vector<Vec4> values;
};

struct ModelClip {
    std::string name;
    /// The time of the last key, in seconds.
    float length = 0;
    std::vector<ModelTrack> tracks;
};

/// The clips of a model: `Resources::Load<ModelClips>("cervus_canadensis")`, with or without ".glb".
struct ModelClips {
    static std::shared_ptr<ModelClips> LoadAsset(const std::string& name);

    /// Null when there is no such clip.
    const ModelClip* Find(std::string_view name) const;

    std::vector<ModelClip> clips;
};

}  // namespace engine
