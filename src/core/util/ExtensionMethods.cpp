/*
 * Helpers for scene objects and routines; the delayed calls share one coroutine that waits and
 * then runs the action.
 */
#include "core/util/ExtensionMethods.h"

#include "engine/base/Strings.h"

namespace vantel {
namespace {

// Wait and action are held by value, so they outlast the call that made the routine.
template <class Wait>
Routine After(Wait wait, Callback<> action) {
    co_await wait;
    action();
}

}  // namespace

RoutineHandle DelayedAction(Component& host, Callback<> action, float seconds, bool isRealTime) {
    if (isRealTime) return host.StartRoutine(After(RealSeconds(seconds), std::move(action)));
    return host.StartRoutine(After(Seconds(seconds), std::move(action)));
}

Routine FrameDelayer::Delay(Callback<> action) {
    return After(EndOfFrame{}, std::move(action));
}

void SetUIPosition(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
}

void SetPositionAndRotation(SceneObject& object, const SceneObject& source) {
    object.SetPosition(source.Position());
    object.SetRotation(source.Rotation());
}

// Searches depth first: a match deep below the first child wins over the second child itself. The
// parent's own name is not tested.
Ref<SceneObject> FindChildRecursively(const SceneObject& parent, std::string_view name, bool caseSensitive) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name || (!caseSensitive && ToLower(child->Name()) == ToLower(name))) return child;
        if (const auto found = FindChildRecursively(*child, name, caseSensitive)) return found;
    }
    return {};
}

void SmartDestroy(Ref<SceneObject> object) {
    if (object) object->Destroy();
}

void DestroyChildren(const SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.ChildRefs()) child->Destroy();
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // "vantel::Counter" becomes "Counter". Without a colon `rfind` gives `npos`, which wraps to 0
    // when 1 is added, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace vantel
