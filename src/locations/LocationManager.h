#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Manager.h"
#include "core/util/Counter.h"
#include "engine/assets/Addressables.h"
#include "meta/world/LocationModel.h"
#include "net/session/MessageListener.h"

namespace vantel {

class AssetBundleSceneObject;
class Location;

/// Unlocks the locations, and keeps the scene of exactly one of them loaded.
class LocationManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);

    /// Loads the location and the gear for it. `onSuccess` runs when both are there, at once for the current location;
    /// `onFail` when either cannot be loaded. A later request takes the place of this one, and then neither runs.
    void ChangeLocationAndDownloadAssets(const std::shared_ptr<LocationModel>& location, Callback<> onSuccess = {},
                                         Callback<> onFail = {});

    /// From the start of a change until the new scene is set up, or has failed.
    bool IsLocationLoading() const { return isLocationLoading; }
    /// Empty during a change.
    Ref<Location> CurrentLocation() const { return currentLocation; }
    /// The location that is loaded, or being loaded.
    const std::shared_ptr<LocationModel>& CurrentLocationModel() const { return LocationModel::Current(); }
    /// Empty until the content has loaded.
    const LocationModel::Table& LocationModels() const { return LocationModel::All(); }

    bool LocationVisible() const { return locationVisible; }
    /// During a change the last request waits for the new scene; before the first change it is dropped.
    void SetLocationVisible(bool value);

    Event<> onLocationLoaded;
    /// A change has begun: the old scene is gone and the new one requested.
    Event<> onLocationChanged;
    Event<bool> onLocationVisibilityChanged;
    Event<const std::shared_ptr<LocationModel>&> onLocationUnlocked;

    /// The slot for the intro of the first start.
    Ref<AssetBundleSceneObject> introBundleObject;

private:
    void OnCreate() override;
    void OnContentLoaded();
    void OnLocationUnlocked(const LevelUpInfo& info);

    Routine ChangeLocation(std::string sceneName);
    void OnSceneLoadingFinished(const AssetHandle& handle);
    void OnLocationLoaded(Ref<Location> location);
    void OnLoadFailed();
    void OnGearFailed();
    void FailChange();
    void DropLatch();

    Ref<Location> currentLocation;
    AssetHandle currentHandle;
    AssetHandle unloading;
    RoutineHandle change;
    std::shared_ptr<Counter> changeLocationCounter;
    Callback<> onChangeFailed;
    MessageListener<LevelUpInfo> levelUpInfoListener;
    bool isLocationLoading = false;
    bool hasGearFailed = false;
    bool locationVisible = true;
    std::optional<bool> requestedVisibility;

    VANTEL_FIELDS(LocationManager, Manager, introBundleObject);
};

}  // namespace vantel
