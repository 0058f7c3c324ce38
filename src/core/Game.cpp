/*
 * Resets the engine's global state at every start of the first scene and gathers the managers into
 * a map by type and into the fields of Manager::m. Managers that survived a restart are registered
 * first, then those of the new scene, and the ones still lacking are created last. Afterwards Get
 * finds a manager in the map or makes it on demand.
 */
#include "core/Game.h"

#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"

namespace vantel {
namespace {

constexpr int initialFrameRate = 60;

/// Calls `visit(class name, field)` for every field of `Manager::m`. Most of these classes belong to higher layers
/// and are known here by name only.
void ForEachManagerField(auto visit) {
    const auto visitNamed = [&]<class T>(Ref<T>& field) {
        // The typeid of a pointer works for a class that is only declared, where the class itself
        // would have to be complete. The name then ends in a star, which is removed:
        // "ShopManager*" becomes "ShopManager".
        std::string name = SimpleTypeName(typeid(T*));
        name.pop_back();
        visit(name, field);
    };
    ForEachField<ManagerReferences>([&](std::string_view /*name*/, auto member) { visitNamed(Manager::m.*member); });
}

}  // namespace

Ref<Game> Game::instance;

BuildData& Game::BuildData() {
    return *Resources::Require<vantel::BuildData>("BuildData");
}

void Game::ReloadGame() {
    Scenes::LoadSingle(Scenes::FirstSceneName());
}

Ref<Manager> Game::Get(const std::type_info& type, Factory create) {
    const auto found = instance->managers.find(type);
    return found != instance->managers.end() ? found->second : instance->Create(create());
}

void Game::OnCreate() {
    instance = this;
    Engine::SetTargetFrameRate(initialFrameRate);
    // A restart may have cut a slow motion short.
    Time::SetScale(1);
    Time::SetFixedDelta(Time::defaultFixedSeconds);
    Log::SetFilter(Engine::IsDebugBuild() ? LogLevel::Message : LogLevel::Error);
    Shader::Globals().EnableKeyword("GAME_RUNNING");
    // Drops the references of the previous run, so that a field counts as missing unless it is
    // registered again below.
    Manager::m = {};
    RegisterSceneManagers();
    if (createMissingManagers) CreateMissingManagers();
}

void Game::RegisterSceneManagers() {
    const auto all = Scenes::FindAll<Manager>();
    // A survivor is one that asks to be kept and lives in another scene than this Game, which came
    // with the freshly loaded one.
    const auto survivedRestart = [this](const Ref<Manager>& manager) {
        return !manager->DestroyOnLoad() && &manager->Host().GetScene() != &Host().GetScene();
    };
    // Survivors need a pass of their own: only when they are all in the map can the second pass
    // recognise the new scene's copy as a duplicate.
    for (const Ref<Manager>& manager : all) {
        if (survivedRestart(manager)) Register(*manager);
    }
    for (const Ref<Manager>& manager : all) {
        // The reference may have become empty, because destroying a duplicate's host takes along
        // everything else on that object.
        if (!manager || survivedRestart(manager)) continue;
        const Manager& candidate = *manager;
        if (!candidate.DestroyOnLoad() && managers.contains(typeid(candidate))) {
            candidate.Host().DestroyNow();
        } else {
            Register(*manager);
        }
    }
}

void Game::CreateMissingManagers() {
    ForEachManagerField([this](const std::string& name, const auto& field) {
        const ComponentType* type = ComponentTypes::Find(name);
        if (!field && type != nullptr) Create(type->create());
    });
}

void Game::Register(Manager& manager) {
    managers[typeid(manager)] = &manager;
    const std::string className = SimpleTypeName(typeid(manager));
    ForEachManagerField([&]<class T>(const std::string& name, Ref<T>& field) {
        // T may be incomplete here, so no direct cast down from Manager is possible. Casting to
        // void* gives the address of the whole object, which is a T because the names match.
        if (name == className) field = {static_cast<T*>(dynamic_cast<void*>(&manager)), manager.Life()};
    });
}

Ref<Manager> Game::Create(std::unique_ptr<Component> component) {
    auto& manager = dynamic_cast<Manager&>(*component);
    // Taken before the component is moved away below.
    const Ref<Manager> created = &manager;
    // Registered first, because a creation step may well ask for its own manager.
    Register(manager);
    SceneObject::Create(SimpleTypeName(typeid(manager)), &Host())->Attach(std::move(component));
    return created;
}

}  // namespace vantel
