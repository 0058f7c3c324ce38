#pragma once

#include <string>
#include <vector>

#include "engine/assets/Values.h"
#include "engine/scene/Component.h"

namespace engine {

/// A value that tracks drive, as a controller names it.
struct PropertyPath {
    std::string object;
    /// "scale", "position.y", "Image.color.a", "alpha"; `boneRotation` for the rotations of a model's clips.
    std::string field;
    /// It need not exist on every object that uses the controller.
    bool optional = false;
    /// The most numbers that any key gives.
    int channels = 0;
    /// The keys that are no numbers, such as sprite names; tracks count into this list.
    std::vector<std::string> words;
    DataNode origin;

    static constexpr std::string_view boneRotation = "(rotation)";
};

/// The object that a controller means by "", "name" (the nearest below the root), "a/b" or "..".
Ref<SceneObject> FindAnimatedObject(SceneObject& root, std::string_view path);

/// A `PropertyPath` found on real objects. Once they are gone it reads 0 and ignores what is written.
class AnimatedProperty {
public:
    /// Throws `DataError` when a path that is not optional leads nowhere. `path` must outlive the property.
    AnimatedProperty(SceneObject& root, const PropertyPath& path);

    /// Tries every word on a spare component, and throws `DataError` for one that the field does not take.
    void CheckWords() const;

    Vec4 Read() const;
    /// Leaves the object alone when it has that value already.
    void Write(Vec4 value);

    bool IsRotation() const { return kind == Kind::Rotation; }
    bool IsDiscrete() const { return discrete; }
    bool IsActiveFlagOf(const SceneObject& other) const { return kind == Kind::Active && object == &other; }

private:
    enum class Kind { None, Position, Euler, Rotation, Scale, Active, Enabled, Field, Word };

    void Resolve(SceneObject& root);
    bool FindField(std::string_view className, std::string_view fieldName);
    int ChannelCount() const;
    Vec4 ReadWhole() const;
    void WriteField(Vec4 value);

    const PropertyPath* path;
    Kind kind = Kind::None;
    Ref<SceneObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    /// -1 for all.
    int channel = -1;
    int shownWord = -1;
    bool discrete = false;
};

}  // namespace engine
