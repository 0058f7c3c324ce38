/*
 * Loads assets, templates, instances and scenes by name, each as deferred work behind a handle
 * whose copies share one state. The public loaders pass their work to `Start`, which runs it
 * later, records how it went and raises the completion callbacks. A release may come before or
 * during the work, so the shared status is checked on both sides of it.
 */
#include "engine/assets/Addressables.h"

#include "engine/Engine.h"
#include "engine/assets/Templates.h"

namespace engine {

// The loaders fill in `asset`, `object` or `scene` according to what was asked for; the other two
// stay null.
struct AssetHandle::Load {
    enum class Status { Pending, Succeeded, Failed, Released };

    Status status = Status::Pending;
    std::shared_ptr<void> asset;
    const std::type_info* assetType = nullptr;
    Ref<SceneObject> object;
    Ref<Scene> scene;
    Event<AssetHandle> onCompleted;
};

bool AssetHandle::IsValid() const {
    return load && load->status != Load::Status::Released;
}

// Default and released handles count as done, so a routine that awaits one is not held up for
// good.
bool AssetHandle::IsDone() const {
    return !load || load->status != Load::Status::Pending;
}

bool AssetHandle::Succeeded() const {
    return load && load->status == Load::Status::Succeeded;
}

std::shared_ptr<void> AssetHandle::ResultOfType(const std::type_info& type) const {
    // The type must match exactly, since `Result` casts the pointer without a check of its own.
    // `assetType` is set along with `asset`, so it is not null here.
    return load && load->asset && *load->assetType == type ? load->asset : nullptr;
}

Ref<SceneObject> AssetHandle::Object() const {
    return load ? load->object : nullptr;
}

Ref<Scene> AssetHandle::LoadedScene() const {
    return load ? load->scene : nullptr;
}

void AssetHandle::OnCompleted(Callback<AssetHandle> callback) const {
    if (!IsDone()) {
        load->onCompleted.Add(std::move(callback));
        return;
    }
    // Deferred even though the load is done, so the callback does not run inside this call.
    // Validity is checked when its turn comes, which drops it if the handle was released
    // meanwhile.
    Engine::Defer({&Engine::Current(), [handle = *this, callback = std::move(callback)] {
                       if (handle.IsValid()) callback(handle);
                   }});
}

// Leaves a loaded template in place and destroys only an instance. Resetting the whole state at
// the end also drops the waiting callbacks.
void AssetHandle::Release() const {
    if (!IsValid()) return;
    if (load->object && !load->object->IsTemplate()) load->object->Destroy();
    Scenes::Unload(load->scene);
    *load = {.status = Load::Status::Released};
}

Until AssetHandle::operator co_await() const {
    return Until([handle = *this] { return handle.IsDone(); });
}

AssetHandle Addressables::Start(std::string name, std::function<void(AssetHandle::Load&)> work) {
    using Status = AssetHandle::Load::Status;
    AssetHandle handle;
    handle.load = std::make_shared<AssetHandle::Load>();
    // The captured handle keeps the state alive even if the caller drops its own copy.
    Engine::Defer({&Engine::Current(), [handle, name = std::move(name), work = std::move(work)] {
                       // Released before its turn: the work is not begun.
                       if (!handle.IsValid()) return;
                       AssetHandle::Load& load = *handle.load;
                       const bool succeeded = Guarded("loading " + name, [&] { work(load); });
                       // A creation step of what was just loaded may have released the handle.
                       const bool wasReleased = !handle.IsValid();
                       // Set even after a release during the work. `Release` ignores an invalid
                       // handle, so the status has to be valid again for the next line to clear
                       // away what the work stored since.
                       load.status = succeeded ? Status::Succeeded : Status::Failed;
                       if (wasReleased) handle.Release();
                       // The event is moved out first, because a callback may release the handle
                       // and thereby reset the state that holds it.
                       std::exchange(load.onCompleted, {}).RaiseGuarded("after loading " + name, handle);
                   }});
    return handle;
}

AssetHandle Addressables::LoadAsset(std::string name, const std::type_info& type,
                                    std::shared_ptr<void> (*require)(std::string_view)) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda and frees it
    return Start(name, [name, &type, require](AssetHandle::Load& load) {
        load.asset = require(name);
        load.assetType = &type;
    });
}

AssetHandle Addressables::LoadTemplate(std::string name) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda and frees it
    return Start(name, [name](AssetHandle::Load& load) { load.object = Templates::Require(name); });
}

AssetHandle Addressables::Instantiate(std::string name, Ref<SceneObject> parent) {
    // Noted at the request, because a parent destroyed later would look the same as none given,
    // and only the former cancels the load.
    const bool hasParent = parent.Life() != Lifetime{};
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda and frees it
    return Start(name, [name, parent, hasParent, restarts = Scenes::SingleLoadCount()](AssetHandle::Load& load) {
        // Whoever asked has gone, and the instance would be left over for good.
        if (restarts != Scenes::SingleLoadCount() || (hasParent && !parent)) {
            // `Start` takes this status for a release, so the handle ends up invalid and its
            // callbacks are not raised.
            load.status = AssetHandle::Load::Status::Released;
            return;
        }
        load.object = Templates::Instantiate(name, parent);
    });
}

AssetHandle Addressables::LoadScene(std::string name) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the std::function argument owns the lambda and frees it
    return Start(name, [name, restarts = Scenes::SingleLoadCount()](AssetHandle::Load& load) {
        // The count differs from the captured one if a single load came between the request and
        // this turn; the scene is then not loaded.
        if (restarts != Scenes::SingleLoadCount()) {
            load.status = AssetHandle::Load::Status::Released;
            return;
        }
        load.scene = Scenes::LoadAdditive(name);
    });
}

AssetHandle Addressables::UnloadScene(const AssetHandle& scene) {
    scene.Release();
    // The work is empty: the release has already happened, and the new handle completes when its
    // deferred turn comes.
    return Start({}, [](AssetHandle::Load&) {});
}

}  // namespace engine
