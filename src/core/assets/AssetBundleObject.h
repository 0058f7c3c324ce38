#pragma once

#include <vector>

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "engine/assets/Addressables.h"

namespace vantel {

/// A slot that shows one asset at a time and lets go of the one before. Subscribe first, then set the entry.
class AssetBundleObject : public Component {
public:
    const AssetBundleEntry& Entry() const { return currentEntry; }
    /// An empty entry clears the slot. While the slot is inactive, the request waits for its activation.
    void SetEntry(AssetBundleEntry entry);

    /// One of the two is raised when the latest load ends; then both lose their subscribers.
    Event<> onLoadSucceed;
    Event<> onLoadFailed;
    /// Keeps replaced assets loaded for as long as the slot lives.
    bool cacheAssetBundle = false;

protected:
    virtual AssetHandle Load(const AssetBundleEntry& entry) = 0;
    virtual void Setup(const AssetHandle& loaded) = 0;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void Finish(const AssetHandle& handle);
    void Announce(Event<>& outcome);

    AssetBundleEntry currentEntry;
    AssetBundleEntry loadOnEnableEntry;
    AssetHandle currentHandle;
    AssetHandle pendingHandle;
    std::vector<AssetHandle> handlesToUnload;
    bool isLoading = false;

    VANTEL_FIELDS(AssetBundleObject, Component, cacheAssetBundle);
};

/// A slot for an instance of a template. The instance starts as a root of the scene; the slot's owner places it.
class AssetBundleSceneObject : public AssetBundleObject {
public:
    Ref<SceneObject> Object() const { return shown.Object(); }

private:
    AssetHandle Load(const AssetBundleEntry& entry) override { return Addressables::Instantiate(entry.assetName); }
    void Setup(const AssetHandle& loaded) override { std::exchange(shown, loaded).Release(); }

    AssetHandle shown;

    VANTEL_FIELDS(AssetBundleSceneObject, AssetBundleObject);
};

}  // namespace vantel
