/*
 * Drives the lives of scenes, objects and components. SetActivity spreads activity down the tree
 * and only collects the components affected; Reconcile then calls the create, enable and disable
 * steps that bring each into line. Started components stand in one list per step, which RunSteps
 * walks. Destruction has two halves: the steps run while everything is still usable, then Bury
 * takes the dead out of the tree and expires their references. Their memory is freed only in
 * FlushDestruction.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

void LogFailure(const Component& component, std::string_view what) {
    Log::Error("{} on {}: {}", component.ClassName(), component.Host().Path(), what);
}

// A step that throws is logged and the caller goes on with the next component. The component is
// still readable after destroying itself with DestroyNow, since buried memory is kept until
// FlushDestruction.
template <class Action>
void GuardComponent(const Component& component, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        LogFailure(component, failure.what());
    } catch (...) {
        LogFailure(component, "unknown failure");
    }
}

}  // namespace

World::World() {
    keptScene.awake = true;
}

World& World::Current() {
    return *Engine::Current().world;
}

Scene& World::AddScene(std::string name) {
    return *scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

// Gathers the components of all roots before any step runs, so execution order holds across the
// whole scene and not just within one root.
void World::Wake(Scene& scene) {
    scene.awake = true;
    Components affected;
    for (const auto& root : scene.roots) SetActivity(*root, true, affected);
    ReconcileAll(affected);
}

// Deletes the scene at once and without destruction steps, so it suits only scenes that were never
// woken.
void World::Discard(const Scene& scene) {
    std::erase_if(scenes, [&](const auto& candidate) { return candidate.get() == &scene; });
}

void World::Unload(Scene& scene) {
    if (&scene != &keptScene) scene.doomed = true;
}

// A second request before the change replaces the first.
void World::RequestSingleScene(std::string name) {
    singleSceneName = std::move(name);
    singleSceneRequested = true;
}

void World::ChangeSceneIfRequested() {
    if (!singleSceneRequested) return;
    // A destruction step may have made a scene of its own.
    while (!scenes.empty()) {
        for (const auto& scene : scenes) Unload(*scene);
        FlushDestruction();
    }
    // Cleared after the old scenes are gone, so a request made by their destruction steps is met
    // by this very load. One made while the new scene loads stays for the next change.
    singleSceneRequested = false;
    ++singleLoadCount;
    Time::state.sceneLoadedAt = Time::state.now;
    Guarded("loading the scene", [this] { Scenes::LoadAdditive(singleSceneName); });
}

void World::UnloadEverything() {
    while (!scenes.empty() || !keptScene.roots.empty()) {
        for (const auto& scene : scenes) Unload(*scene);
        // Unload leaves the kept scene alone, so its roots are doomed one by one.
        for (const auto& root : keptScene.roots) DestroyLater(*root);
        FlushDestruction();
    }
    while (!templateScene.roots.empty()) Bury(*templateScene.roots.back());
    FlushDestruction();
}

// Leaves out scenes that are still being built. The kept scene comes last, and only while it holds
// something.
std::vector<Ref<Scene>> World::LoadedScenes() const {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : scenes) {
        if (scene->awake) loaded.emplace_back(scene);
    }
    if (!keptScene.roots.empty()) loaded.emplace_back(const_cast<Scene*>(&keptScene));
    return loaded;
}

// Scenes are stored in the order they were added, so the first one awake is the oldest. With none
// awake, an empty scene is made, so the result is always usable.
Scene& World::ActiveScene() {
    if (!activeScene) {
        const auto oldest = std::ranges::find_if(scenes, [](const auto& scene) { return scene->awake; });
        activeScene = oldest != scenes.end() ? oldest->get() : &AddScene("Untitled");
        activeScene->awake = true;
    }
    return *activeScene;
}

void World::SetActivity(SceneObject& object, bool parentIsActive, Components& affected) {
    const bool isActive = parentIsActive && object.active && !object.dying;
    // An object's children depend on its state and their own switches, so if its state is
    // unchanged, nothing below needs a visit.
    if (isActive == object.activeInHierarchy) return;
    object.activeInHierarchy = isActive;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (const auto& child : object.children) SetActivity(*child, isActive, affected);
}

void World::RefreshActivity(SceneObject& object) {
    Components affected;
    // A root takes its scene's awake flag for its parent's activity, which keeps everything in a
    // sleeping scene inactive.
    SetActivity(object, object.parent != nullptr ? object.parent->activeInHierarchy : object.scene->awake, affected);
    if (!object.activeInHierarchy) {
        for (Component* component : affected) component->StopAllRoutines();
    }
    ReconcileAll(affected);
}

// The stable sort leaves components of equal order in the sequence in which they were collected.
void World::SortByExecutionOrder(Components& components) {
    if (!std::ranges::is_sorted(components, {}, &Component::ExecutionOrder)) {
        std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    }
}

void World::ReconcileAll(Components& components) {
    SortByExecutionOrder(components);
    for (Component* component : components) Reconcile(*component);
}

void World::Call(Component& component, void (Component::*step)()) {
    GuardComponent(component, [&] { (component.*step)(); });
}

// Compares what the component should be with what it is, and calls only the steps that close the
// gap. Calling it again without a change does nothing.
void World::Reconcile(Component& component) {
    auto& lifecycle = component.lifecycle;
    if (!lifecycle.created && !lifecycle.destroyed && component.host->activeInHierarchy) {
        // Set before the call, so that a nested Reconcile does not create twice; meanwhile the
        // creating flag puts off OnEnable until OnCreate has returned.
        lifecycle.created = true;
        lifecycle.creating = true;
        Call(component, &Component::OnCreate);
        lifecycle.creating = false;
    }

    const bool shouldLive = !lifecycle.destroyed && !lifecycle.creating && component.IsActiveAndEnabled();
    if (shouldLive == lifecycle.live) return;
    lifecycle.live = shouldLive;
    if (shouldLive) {
        if (lifecycle.started) {
            List(component);
        } else {
            // A component switched off and on again before its start is queued twice; RunStarts
            // skips the second entry because it is started by then.
            awaitingStart.emplace_back(&component);
        }
        // Comes after listing, so that a component which disables itself in OnEnable is properly
        // unlisted by the nested call.
        Call(component, &Component::OnEnable);
    } else {
        for (int step = 0; step < Component::StepCount; ++step) Unlist(component, static_cast<Component::Step>(step));
        Call(component, &Component::OnDisable);
    }
}

void World::RunStarts() {
    // By index: what a start step makes is started in the same pass.
    for (size_t index = 0; index < awaitingStart.size(); ++index) {
        Component* component = awaitingStart[index].Get();
        if (component == nullptr || !component->lifecycle.live || component->lifecycle.started) continue;
        component->lifecycle.started = true;
        List(*component);
        Call(*component, &Component::OnStart);
    }
    awaitingStart.clear();
}

void World::List(Component& component) {
    for (int step = 0; step < Component::StepCount; ++step) {
        // One bit per step: with unusedSteps at 4, step 2 is skipped, as 1 << 2 is 4.
        if ((component.componentType->unusedSteps & 1U << step) != 0) continue;
        StepList& list = stepLists.at(step);
        if (!list.components.empty()) {
            const Component* last = list.components.back();
            // A hole at the end hides which order came before, so the list then counts as
            // unsorted.
            if (last == nullptr || last->ExecutionOrder() > component.ExecutionOrder()) list.isSorted = false;
        }
        component.placeInStepList.at(step) = static_cast<uint32_t>(list.components.size());
        list.components.push_back(&component);
    }
}

// Leaves a hole instead of erasing, because RunSteps may be walking this list and the others'
// recorded places must stay right.
void World::Unlist(Component& component, Component::Step step) {
    const uint32_t place = std::exchange(component.placeInStepList.at(step), Component::unlisted);
    if (place == Component::unlisted) return;
    stepLists.at(step).components[place] = nullptr;
    stepLists.at(step).hasHoles = true;
}

// The bit belongs to the component's type entry, so later listings of that class skip the step
// too.
void World::DropStep(Component& component, Component::Step step) {
    component.componentType->unusedSteps |= 1U << step;
    Unlist(component, step);
}

void World::Tidy(Component::Step step) {
    StepList& list = stepLists.at(step);
    if (!list.hasHoles && list.isSorted) return;
    // Holes must go before sorting, which reads the execution order through each pointer.
    std::erase(list.components, nullptr);
    if (!list.isSorted) SortByExecutionOrder(list.components);
    for (uint32_t place = 0; place < list.components.size(); ++place) {
        list.components[place]->placeInStepList.at(step) = place;
    }
    list.hasHoles = false;
    list.isSorted = true;
}

void World::RunSteps(Component::Step step, void (Component::*method)()) {
    RunStarts();
    Tidy(step);
    const Components& components = stepLists.at(step).components;
    // The count is fixed at the start: a component listed during the pass waits for the next one,
    // while one unlisted meanwhile leaves a null that is skipped.
    for (size_t index = 0, count = components.size(); index < count; ++index) {
        if (Component* component = components[index]) Call(*component, method);
    }
}

// Works on a list of references gathered beforehand and tests each again, since an earlier OnPause
// may have destroyed or disabled it.
void World::RunPauseSteps(bool paused) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->lifecycle.live) GuardComponent(*component, [&] { component->OnPause(paused); });
    }
}

void World::DestroyLater(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(&object);
}

void World::DestroyNow(SceneObject& object) {
    // An object whose steps have begun is buried by whoever began them.
    if (object.dying) return;
    const Ref<SceneObject> root = &object;
    RunDestructionSteps({&root, 1});
    if (root) Bury(object);
}

// May be called from the component's own destruction step: the steps are not repeated, and the
// outer Bury finds it expired and returns.
void World::DestroyNow(Component& component) {
    Components alone{&component};
    RunDestructionSteps(alone);
    Bury(component);
}

void World::RunDestructionSteps(std::span<const Ref<SceneObject>> roots) {
    Components components;
    for (const Ref<SceneObject>& root : roots) {
        if (!root) continue;
        root->ForEachInTree([&](SceneObject& object) {
            // Skips only this object; the walk still goes below it. A second run over the same
            // tree therefore collects just what was added since.
            if (std::exchange(object.dying, true)) return;
            object.activeInHierarchy = false;
            for (const auto& component : object.components) components.push_back(component.get());
        });
    }
    RunDestructionSteps(components);
}

// All components are marked destroyed before any step runs, so none can be created or enabled
// again. Every OnDisable precedes the first OnDestroy, and a component that was never created gets
// neither.
void World::RunDestructionSteps(Components& components) {
    std::erase_if(components, [](const Component* component) { return component->lifecycle.destroyed; });
    for (Component* component : components) {
        component->lifecycle.destroyed = true;
        component->StopAllRoutines();
    }
    for (Component* component : components) Reconcile(*component);
    for (Component* component : components) {
        if (component->lifecycle.created) Call(*component, &Component::OnDestroy);
    }
}

void World::Bury(SceneObject& object) {
    // Whatever a destruction step put below the object goes with it.
    const Ref<SceneObject> root = &object;
    RunDestructionSteps({&root, 1});

    // Taken before Extract, which clears the parent.
    const Ref<SceneObject> formerParent = object.parent;
    deadObjects.push_back(object.Extract());
    object.ForEachInTree([](SceneObject& dead) {
        dead.Expire();
        for (const auto& component : dead.components) component->Expire();
    });
    if (formerParent) formerParent->Notify(&Component::OnChildrenChanged);
}

void World::Bury(Component& component) {
    if (!component.Life().IsAlive()) return;
    auto& siblings = component.host->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.Expire();
    deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void World::FlushDestruction() {
    // Destruction steps may doom more, and all of it must stay usable until the last step has run.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    while (true) {
        for (const auto& scene : scenes) {
            if (!scene->doomed) continue;
            // Runs again each round, to catch roots that destruction steps added to a doomed
            // scene; those already queued are ignored.
            for (const auto& root : scene->roots) DestroyLater(*root);
        }
        if (doomedObjects.empty() && doomedComponents.empty()) break;

        // Emptying the queue first lets steps doom further objects without disturbing the batch
        // being walked.
        const auto batch = std::exchange(doomedObjects, {});
        RunDestructionSteps(batch);
        objects.insert(objects.end(), batch.begin(), batch.end());

        Components single;
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component || std::ranges::count(components, component) > 0) continue;
            single.push_back(component.Get());
            components.push_back(component);
        }
        RunDestructionSteps(single);
    }

    for (const Ref<Component>& component : components) {
        if (component) Bury(*component);
    }
    for (const Ref<SceneObject>& object : objects) {
        // Empty if the object was already buried along with one above it.
        if (object) Bury(*object);
    }
    deadComponents.clear();
    deadObjects.clear();
    // A doomed scene that gained new roots during the burials stays for the next flush.
    std::erase_if(scenes, [](const auto& scene) { return scene->doomed && scene->roots.empty(); });
}

}  // namespace engine
