#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/math/Random.h"
#include "messages/WireEnums.h"

// Small helpers for objects, delays and collections. Those for the canvas are in CanvasExtensions.h.
namespace vantel {

/// Shows or hides the component's object.
template <std::derived_from<Component> T>
void SetActive(const Ref<T>& component, bool value) {
    component->Host().SetActive(value);
}

/// Runs the action after that many seconds, unless the host is deactivated or destroyed first.
RoutineHandle DelayedAction(Component& host, Callback<> action, float seconds, bool isRealTime = false);

struct FrameDelayer {
    /// Runs the action at the end of the frame: `StartRoutine(FrameDelayer::Delay(...))`.
    static Routine Delay(Callback<> action);
};

/// Puts the object at a point of the world.
void SetUIPosition(SceneObject& object, Vec3 position);
void SetPositionAndRotation(SceneObject& object, const SceneObject& source);
/// The first descendant of that name, depth first.
Ref<SceneObject> FindChildRecursively(const SceneObject& parent, std::string_view name, bool caseSensitive = true);
/// Destroys the object at the end of the frame, if it is still there.
void SmartDestroy(Ref<SceneObject> object);
void DestroyChildren(const SceneObject& parent);

/// A type's name without its namespace or enclosing class.
std::string SimpleTypeName(const std::type_info& type);

/// The text id of an enumeration's member: "Rarity_EPIC", "Buff_Sonar", or "Rarity_7" for a value without a name.
template <class Enum>
std::string GetLocalizerId(Enum value) {
    std::string member;
    if constexpr (requires { MemberName(value); }) {
        member = MemberName(value);
    } else {
        member = EnumName(value);
    }
    return SimpleTypeName(typeid(Enum)) + "_" + (member.empty() ? std::to_string(static_cast<int>(value)) : member);
}

/// Throws when the collection is empty.
template <std::ranges::sized_range Collection>
const auto& RandomElem(const Collection& collection) {
    if (std::ranges::empty(collection)) throw std::out_of_range("nothing to choose from");
    return *std::next(std::ranges::begin(collection),
                      Random::Shared().Range(0, static_cast<int>(std::size(collection))));
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index)
        throw std::out_of_range("no such part of the list");
    return {data.begin() + index, data.begin() + index + length};
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key) {
    return map.contains(key) ? map.at(key) : typename Map::mapped_type{};
}

}  // namespace vantel
