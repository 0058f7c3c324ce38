#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The engine's own books on scenes and components: who is due which step, and who is to be destroyed.
/// The game goes through `Scenes`, `SceneObject` and `Component` instead.
class World {
public:
    World();

    static World& Current();

    // Scenes

    /// A scene in which nothing is active before `Wake`.
    Scene& AddScene(std::string name);
    void Wake(Scene& scene);
    /// Frees a scene that was never woken.
    void Discard(const Scene& scene);
    void Unload(Scene& scene);
    void RequestSingleScene(std::string name);
    void ChangeSceneIfRequested();
    void UnloadEverything();

    std::vector<Ref<Scene>> LoadedScenes() const;
    Scene& ActiveScene();
    void SetActiveScene(Ref<Scene> scene) { activeScene = scene; }
    Scene& KeptScene() { return keptScene; }
    Scene& TemplateScene() { return templateScene; }
    const std::string& SingleSceneName() const { return singleSceneName; }
    int SingleLoadCount() const { return singleLoadCount; }

    // Components

    /// Brings the object and all below it in line with its switch and its parent, and runs the steps that follow.
    void RefreshActivity(SceneObject& object);
    /// Runs the creation, enable or disable step that the component is due.
    void Reconcile(Component& component);
    void RunFixedSteps() { RunSteps(Component::FixedStep, &Component::OnFixedStep); }
    void RunFrameSteps() { RunSteps(Component::FrameStep, &Component::OnFrame); }
    void RunLateSteps() { RunSteps(Component::LateStep, &Component::OnLateFrame); }
    void RunImmediateGui() { RunSteps(Component::GuiStep, &Component::OnImmediateGui); }
    void RunPauseSteps(bool paused);
    void DropStep(Component& component, Component::Step step);
    RoutineScheduler& Routines() { return routines; }

    // Destruction

    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void FlushDestruction();

private:
    /// The components due one kind of step. Leaving makes a hole, so that it is safe in the middle of a pass.
    struct StepList {
        std::vector<Component*> components;
        bool hasHoles = false;
        bool isSorted = true;
    };
    using Components = std::vector<Component*>;

    static void SetActivity(SceneObject& object, bool parentIsActive, Components& affected);
    static void SortByExecutionOrder(Components& components);
    static void Call(Component& component, void (Component::*step)());

    void ReconcileAll(Components& components);
    void RunStarts();
    void RunSteps(Component::Step step, void (Component::*method)());
    void Tidy(Component::Step step);
    void List(Component& component);
    void Unlist(Component& component, Component::Step step);
    void RunDestructionSteps(std::span<const Ref<SceneObject>> roots);
    void RunDestructionSteps(Components& components);
    void Bury(SceneObject& object);
    void Bury(Component& component);

    // First, so that it ends last: a component stops its routines when it is destroyed.
    RoutineScheduler routines;

    Scene templateScene{"Templates"};
    Scene keptScene{"Kept"};
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;
    std::string singleSceneName;
    int singleLoadCount = 0;
    bool singleSceneRequested = false;

    std::array<StepList, Component::StepCount> stepLists;
    std::vector<Ref<Component>> awaitingStart;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed, but not yet freed.
    SceneObject::List deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace engine
