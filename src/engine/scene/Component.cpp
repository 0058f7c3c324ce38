/*
 * Passes a component's requests on to the current `World` and answers questions about its class
 * from the `ComponentType` that its instances share. The default step bodies tell the world that
 * the step is not overridden.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
    // Acts only on a real change. Before the component is created, the flag is just stored.
    if (std::exchange(enabled, value) != value && lifecycle.created) World::Current().Reconcile(*this);
}

void Component::DestroyComponent() {
    World::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!host->IsActiveInHierarchy() || lifecycle.destroyed) {
        Log::Warning("{} on {} cannot start a routine while it is inactive", ClassName(), host->Path());
        return {};
    }
    return World::Current().Routines().Start(std::move(routine), startedRoutines);
}

void Component::StopAllRoutines() {
    // The list is emptied before the first routine stops, so the loop walks a list of its own,
    // which nothing done during `Stop` can change.
    for (const RoutineHandle& routine : std::exchange(startedRoutines, {})) routine.Stop();
}

std::span<const FieldInfo> Component::Fields() const {
    if (componentType->describe == nullptr) return {};
    // Made by the first instance that asks and then kept for the class. The returned span points
    // into this table, so replacing it would leave earlier spans dangling.
    if (!componentType->fields) componentType->fields = componentType->describe(*this);
    return *componentType->fields;
}

const FieldInfo* Component::FindField(std::string_view name) const {
    // From the back, so that a class's own field hides an inherited one.
    const auto fields = Fields();
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), name, &FieldInfo::name);
    return found != fields.rend() ? &*found : nullptr;
}

const MethodInfo* Component::FindMethod(std::string_view name) const {
    // Searched from the front, unlike the fields: `CollectLineage` lists a class's own methods
    // before those of its bases, so its own are found first.
    const auto found = std::ranges::find(componentType->methods, name, &MethodInfo::name);
    return found != componentType->methods.end() ? &*found : nullptr;
}

std::string_view Component::ClassName() const {
    return componentType->name;
}

void Component::OnFixedStep() {
    World::Current().DropStep(*this, FixedStep);
}

void Component::OnFrame() {
    World::Current().DropStep(*this, FrameStep);
}

void Component::OnLateFrame() {
    World::Current().DropStep(*this, LateStep);
}

void Component::OnImmediateGui() {
    World::Current().DropStep(*this, GuiStep);
}

}  // namespace engine
