#include "core/assets/AssetBundleObject.h"

namespace vantel {

void AssetBundleObject::SetEntry(AssetBundleEntry entry) {
    if (!IsActiveAndEnabled()) {
        loadOnEnableEntry = std::move(entry);
        return;
    }
    // A request made while the slot is waking up is newer than the one that waited.
    loadOnEnableEntry = {};
    if (entry.IsSameAs(currentEntry)) {
        if (!isLoading) Announce(onLoadSucceed);
        return;
    }

    std::exchange(pendingHandle, {}).Release();
    if (const AssetHandle replaced = std::exchange(currentHandle, {}); cacheAssetBundle && replaced.IsValid()) {
        handlesToUnload.push_back(replaced);
    } else {
        replaced.Release();
    }
    currentEntry = std::move(entry);
    if (!currentEntry) return;

    isLoading = true;
    pendingHandle = Load(currentEntry);
    pendingHandle.OnCompleted({this, &AssetBundleObject::Finish});
}

void AssetBundleObject::OnEnable() {
    if (loadOnEnableEntry) SetEntry(loadOnEnableEntry);
}

void AssetBundleObject::OnDestroy() {
    pendingHandle.Release();
    for (const AssetHandle& handle : handlesToUnload) handle.Release();
    currentHandle.Release();
}

void AssetBundleObject::Finish(const AssetHandle& handle) {
    isLoading = false;
    pendingHandle = {};
    if (handle.Succeeded()) {
        currentHandle = handle;
        Setup(handle);
        Announce(onLoadSucceed);
    } else {
        handle.Release();
        currentEntry = {};
        Announce(onLoadFailed);
    }
}

void AssetBundleObject::Announce(Event<>& outcome) {
    // Cleared first, so that a subscriber can subscribe again and ask for the next asset.
    const Event<> subscribers = std::move(outcome);
    onLoadSucceed.Clear();
    onLoadFailed.Clear();
    subscribers();
}

}  // namespace vantel
