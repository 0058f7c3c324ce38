#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/base/Callback.h"
#include "engine/base/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

/// One load by name. Copies of a handle name the same load. A routine can await it.
class AssetHandle {
public:
    AssetHandle() = default;

    /// False for a default handle and after `Release`.
    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const;

    /// Null unless the load succeeded with a `T`.
    template <class T>
    std::shared_ptr<T> Result() const {
        return std::static_pointer_cast<T>(ResultOfType(typeid(T)));
    }
    /// The instance or the template that was loaded.
    Ref<SceneObject> Object() const;
    Ref<Scene> LoadedScene() const;

    /// Runs when the load has succeeded or failed; if it already has, in the next frame. Never after `Release`.
    void OnCompleted(Callback<AssetHandle> callback) const;
    /// Lets go of the asset, destroys the instance, unloads the scene, or cancels the load. Harmless twice.
    void Release() const;

    Until operator co_await() const;
    bool operator==(const AssetHandle&) const = default;

private:
    friend class Addressables;
    struct Load;

    std::shared_ptr<void> ResultOfType(const std::type_info& type) const;

    std::shared_ptr<Load> load;
};

/// Loads assets by the names that the server sends. A load never completes inside its request: it does so at the
/// start of the next frame. One that fails is logged as an error.
class Addressables {
public:
    template <class T>
    static AssetHandle Load(std::string name) {
        return LoadAsset(std::move(name), typeid(T), [](std::string_view assetName) -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(Resources::Require<T>(assetName));
        });
    }

    /// Loads a template without making an instance; also the way to have one ready ahead of its use.
    static AssetHandle LoadTemplate(std::string name);
    static AssetHandle Instantiate(std::string name, Ref<SceneObject> parent = {});
    /// Loads a scene beside the others.
    static AssetHandle LoadScene(std::string name);
    /// Releases a scene's handle. The handle that it gives completes once the scene is gone.
    static AssetHandle UnloadScene(const AssetHandle& scene);

private:
    static AssetHandle LoadAsset(std::string name, const std::type_info& type,
                                 std::shared_ptr<void> (*require)(std::string_view));
    static AssetHandle Start(std::string name, std::function<void(AssetHandle::Load&)> work);
};

}  // namespace engine
