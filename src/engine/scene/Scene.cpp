/*
 * Passes scene requests on to the current World, which owns the scenes; nothing is stored here. An
 * additive load builds its scene while that is still asleep and wakes it only once it is whole, so
 * that its components are created together, in execution order.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace engine {

void Scenes::LoadSingle(std::string name) {
    World::Current().RequestSingleScene(std::move(name));
}

const std::string& Scenes::FirstSceneName() {
    return World::Current().SingleSceneName();
}

int Scenes::SingleLoadCount() {
    return World::Current().SingleLoadCount();
}

Ref<Scene> Scenes::LoadAdditive(std::string_view name) {
    const auto root = Resources::ReadXml("scenes", name);
    if (!root) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));

    World& world = World::Current();
    Scene& scene = world.AddScene(std::string(name));
    try {
        TemplateBuilder(scene).BuildScene(*root);
    } catch (...) {
        // The half-built scene was never woken, so it is dropped without destruction steps, and
        // the caller gets the exception that stopped the build.
        world.Discard(scene);
        throw;
    }
    world.Wake(scene);
    return &scene;
}

void Scenes::Unload(Ref<Scene> scene) {
    if (scene) World::Current().Unload(*scene);
}

Scene& Scenes::Active() {
    return World::Current().ActiveScene();
}

void Scenes::SetActive(Ref<Scene> scene) {
    World::Current().SetActiveScene(scene);
}

std::vector<Ref<Scene>> Scenes::Loaded() {
    return World::Current().LoadedScenes();
}

Ref<Scene> Scenes::Named(std::string_view name) {
    for (const Ref<Scene>& scene : Loaded()) {
        if (scene->Name() == name) return scene;
    }
    return {};
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    object.MoveToScene(World::Current().KeptScene());
}

// Objects moved to the kept scene count as well, because the loaded scenes include it while it has
// roots.
int Scenes::ObjectCount() {
    int count = 0;
    for (const Ref<Scene>& scene : Loaded()) {
        for (const auto& root : scene->Roots()) root->ForEachInTree([&](const SceneObject&) { ++count; });
    }
    return count;
}

}  // namespace engine
