#pragma once

#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/base/Services.h"
#include "engine/scene/Scene.h"

/// The maker's common library. The game carries it, and calls none of it.
namespace vantel::common {

/// Base of a component that exists once and makes itself at its first use.
template <class T>
class SceneSingleton : public Component {
public:
    /// Empty once the program is quitting.
    static Ref<T> get() {
        State& state = Services::Get<State>();
        if (Engine::IsQuitRequested() && state.instance) state.instance->OnApplicationQuit();
        if (state.isShuttingDown || Engine::IsQuitRequested()) return {};
        if (state.instance) return state.instance;

        Ref<T> found = Scenes::Find<T>();
        if (!found) found = SceneObject::Create("Autocreated " + SimpleTypeName(typeid(T)))->template AddComponent<T>();
        Scenes::KeepAcrossLoads(found->Host());
        found->Register();
        return found;
    }

    virtual void Init() {}
    virtual void OnApplicationQuit() { Services::Get<State>() = {.isShuttingDown = true}; }

protected:
    void OnCreate() override { Register(); }

private:
    struct State {
        Ref<T> instance;
        bool isShuttingDown = false;
    };

    void Register() {
        State& state = Services::Get<State>();
        if (state.instance) return;
        state.instance = static_cast<T*>(this);
        Init();
    }
};

}  // namespace vantel::common
