/*
 * Turns the written name of an animated value into something that reads and writes as up to four
 * numbers, whether it is a part of the transform, an on/off flag, a component's field or a word
 * from a list. The constructor resolves the path once and checks it against the keys, so that
 * wrong data fails there and not at the first write. Reading and writing then only switch on the
 * kind that was found.
 */
#include "engine/animation/AnimatedProperty.h"

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

// Both xyzw and rgba map to 0..3 through the remainder: "g" stands at place 5, and 5 % 4 is 1, the
// same as "y". A name of any other length gives -1.
int ChannelNamed(std::string_view name) {
    const size_t place = name.size() == 1 ? std::string_view("xyzwrgba").find(name.front()) : std::string_view::npos;
    return place == std::string_view::npos ? -1 : static_cast<int>(place % 4);
}

}  // namespace

// An empty path gives the root itself, since empty parts and "." are skipped. Once a part is not
// found, the remaining parts are skipped too and the result is null.
Ref<SceneObject> FindAnimatedObject(SceneObject& root, std::string_view path) {
    if (path.starts_with('@')) path.remove_prefix(1);
    Ref<SceneObject> found = &root;
    for (const std::string_view name : Split(path, '/')) {
        if (!found || name.empty() || name == ".") continue;
        found = name == ".." ? found->Parent() : found->FindDescendant(name);
    }
    return found;
}

AnimatedProperty::AnimatedProperty(SceneObject& root, const PropertyPath& propertyPath) : path(&propertyPath) {
    Resolve(root);
    if (kind == Kind::None) {
        if (path->optional) return;
        path->origin.Fail(object ? fmt::format("\"{}\" has no \"{}\" to animate", object->Path(), path->field)
                                 : fmt::format("there is no object \"{}\" in \"{}\"", path->object, root.Path()));
    }
    // For a word, a key's value is only its index in `words`; a numeric field would take that
    // index for a real number.
    if (kind != Kind::Word && !path->words.empty()) {
        path->origin.Fail(fmt::format("\"{}\" is no value for \"{}\"", path->words.front(), path->field));
    }
    // A named channel must exist and takes one number: "position.w" is channel 3 of 3 and fails,
    // as does "position.y" with a key of two numbers. A word field counts 0 channels, so a numeric
    // key fails there.
    if (channel >= ChannelCount() || path->channels > (channel < 0 ? ChannelCount() : 1)) {
        path->origin.Fail(fmt::format("\"{}\" does not have that many numbers", path->field));
    }
}

void AnimatedProperty::Resolve(SceneObject& root) {
    object = FindAnimatedObject(root, path->object);
    if (!object) return;

    // The channel is split off first: "Image.color.a" becomes class "Image", field "color" and
    // channel 3. A name without a dot is not tried as a channel.
    std::vector<std::string_view> names = Split(path->field, '.');
    if (names.size() > 1) {
        channel = ChannelNamed(names.back());
        if (channel >= 0) names.pop_back();
    }
    if (names.size() > 2) return;
    const std::string_view className = names.size() == 2 ? names.front() : "";

    static const OrderedMap<std::string_view, Kind> ownValues = [] {
        OrderedMap<std::string_view, Kind> kinds;
        kinds["position"] = Kind::Position;
        kinds["rotation"] = Kind::Euler;
        kinds[PropertyPath::boneRotation] = Kind::Rotation;
        kinds["scale"] = Kind::Scale;
        kinds["active"] = Kind::Active;
        return kinds;
    }();
    // Without a class name, the object's own values win over component fields of the same name.
    // "alpha" falls back to the fourth channel of "color" only when no matching component has a
    // field of that name.
    if (const Kind* own = className.empty() ? ownValues.Find(names.back()) : nullptr) {
        kind = *own;
        discrete = kind == Kind::Active;
    } else if (!FindField(className, names.back()) && names.back() == "alpha" && FindField(className, "color")) {
        channel = 3;
    }
}

// The first component that has the field wins, so a name without a class depends on the order of
// the components. "enabled" needs the class name, because any component has that flag.
bool AnimatedProperty::FindField(std::string_view className, std::string_view fieldName) {
    for (const auto& candidate : object->Components()) {
        if (!className.empty() && candidate->ClassName() != className) continue;
        if (!className.empty() && fieldName == "enabled") {
            kind = Kind::Enabled;
        } else if (const FieldInfo* found = candidate->FindField(fieldName)) {
            field = found;
            // A type without channels can only be read from text. A discrete type with channels
            // takes text as soon as one key is a word.
            const bool takesWords = field->type->channels == 0 || (field->type->discrete && !path->words.empty());
            kind = takesWords ? Kind::Word : Kind::Field;
        } else {
            continue;
        }
        component = candidate;
        discrete = kind != Kind::Field || field->type->discrete;
        return true;
    }
    return false;
}

int AnimatedProperty::ChannelCount() const {
    switch (kind) {
        case Kind::Position:
        case Kind::Euler:
        case Kind::Scale: return 3;
        case Kind::Rotation: return 4;
        // The kind is Field only once FindField has found the field, so it is never null here.
        case Kind::Field: return field->type->channels;  // NOLINT(clang-analyzer-core.NullDereference)
        case Kind::None:
        case Kind::Word: return 0;
        case Kind::Active:
        case Kind::Enabled: break;
    }
    return 1;
}

void AnimatedProperty::CheckWords() const {
    if (kind != Kind::Word) return;
    const Component& original = *component;
    // The words are read into a throwaway component of the same class, so the live one keeps its
    // values.
    const std::unique_ptr<Component> spare = ComponentTypes::Of(typeid(original)).create();
    for (const std::string& word : path->words) {
        path->origin.Blame(path->field,
                           [&] { field->type->read(field->In(spare.get()), ValueSource(path->origin, word)); });
    }
}

Vec4 AnimatedProperty::ReadWhole() const {
    switch (kind) {
        case Kind::Position: return {object->LocalPosition(), 0};
        case Kind::Scale: return {object->LocalScale(), 0};
        case Kind::Rotation: return AsTrackValue(object->LocalRotation());
        case Kind::Euler: return {SignedEuler(object->LocalRotation()), 0};
        case Kind::Active: return Vec4(object->IsActive() ? 1 : 0);
        case Kind::Enabled: return Vec4(component && component->IsEnabled() ? 1 : 0);
        case Kind::Word: return Vec4(static_cast<float>(shownWord));
        case Kind::Field:
        case Kind::None: break;
    }
    // Without a component, as for the kind None, the loop does not run, so a null `field` is not
    // touched and the result is 0.
    Vec4 value(0);
    for (int index = 0; component && index < field->type->channels; ++index) {
        value[index] = field->type->getChannel(field->In(component.Get()), index);
    }
    return value;
}

Vec4 AnimatedProperty::Read() const {
    if (!object) return Vec4(0);
    return channel < 0 ? ReadWhole() : Vec4(ReadWhole()[channel]);
}

void AnimatedProperty::Write(Vec4 value) {
    if (!object) return;
    // Writing 5 to "position.y" at (1, 2, 3) replaces index 1 and sets (1, 5, 3). The whole is
    // read afresh each time, which keeps what others wrote to the other channels.
    if (channel >= 0) {
        const float number = value.x;
        value = ReadWhole();
        value[channel] = number;
    }
    switch (kind) {
        case Kind::Position:
            if (Vec3(value) != object->LocalPosition()) object->SetLocalPosition(value);
            break;
        case Kind::Scale:
            if (Vec3(value) != object->LocalScale()) object->SetLocalScale(value);
            break;
        case Kind::Euler:
        case Kind::Rotation: {
            const Quat rotation = kind == Kind::Euler ? FromEuler(value) : AsRotation(value);
            if (rotation != object->LocalRotation()) object->SetLocalRotation(rotation);
            break;
        }
        case Kind::Active:
            if (object->IsActive() != (value.x != 0)) object->SetActive(value.x != 0);
            break;
        case Kind::Enabled:
            if (component) component->SetEnabled(value.x != 0);
            break;
        case Kind::Field:
        case Kind::Word:
            if (component) WriteField(value);
            break;
        case Kind::None: break;
    }
}

void AnimatedProperty::WriteField(Vec4 value) {
    void* place = field->In(component.Get());
    bool changed = false;
    if (kind == Kind::Word) {
        // -1 is what the field held before any key, which cannot be written back.
        const int word = RoundToInt(value.x);
        // `shownWord` changes even for -1, so the next real word counts as a change and is written
        // again.
        changed = std::exchange(shownWord, word) != word && word >= 0;
        if (changed) field->type->read(place, ValueSource(path->origin, path->words.at(word)));
    } else {
        for (int index = 0; index < field->type->channels; ++index) {
            if (field->type->getChannel(place, index) == value[index]) continue;
            field->type->setChannel(place, index, value[index]);
            changed = true;
        }
    }
    // Called once, after all channels are in place, so the component does not react to a
    // half-written value.
    if (changed) component->OnFieldsChanged();
}

}  // namespace engine
