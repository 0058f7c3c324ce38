#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/Manager.h"

namespace vantel {

/// What tells one build from another.
struct BuildData {
    static constexpr bool keepLoaded = true;

    int buildVersionCode = 0;
    /// The id of the server configuration to use.
    std::string defaultConfig;

    VANTEL_RECORD(BuildData, buildVersionCode, defaultConfig);
};

/// The entry point of the game's logic and its service locator. It is created before every other component of the first
/// scene, and hosts the routines that must outlive whatever started them.
class Game : public Component {
public:
    /// Empty before the first scene is loaded.
    static Ref<Game> Instance() { return instance; }
    static vantel::BuildData& BuildData();

    /// The manager of that class; it is made if there is none.
    template <std::derived_from<Manager> T>
    static Ref<T> Get() {
        const Ref<Manager> manager =
            Get(typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
        return {static_cast<T*>(manager.Get()), manager.Life()};
    }

    /// Restarts the game at the end of the frame, by loading the first scene again.
    static void ReloadGame();

private:
    using Factory = std::unique_ptr<Component> (*)();

    static Ref<Manager> Get(const std::type_info& type, Factory create);

    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;
    void RegisterSceneManagers();
    void CreateMissingManagers();
    void Register(Manager& manager);
    Ref<Manager> Create(std::unique_ptr<Component> component);

    static Ref<Game> instance;

    std::unordered_map<std::type_index, Ref<Manager>> managers;
    /// Whether start-up makes every registered manager that the scene lacks, or leaves that to `Get`.
    bool createMissingManagers = true;

    VANTEL_FIELDS(Game, Component, createMissingManagers);
};

}  // namespace vantel
