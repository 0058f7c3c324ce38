/*
 * Carries out a change of location as two parallel jobs, the scene and the gear, joined by a
 * counter of two that runs the success callback. A routine unloads the old scene before it
 * requests the new one, and the loaded scene is set up before listeners hear of it. A failure of
 * either job drops the counter and runs the failure callback. A newer request drops the older
 * one's counter and stops its routine.
 */
#include "locations/LocationManager.h"

#include "core/content/ContentManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/render/Camera.h"
#include "locations/Location.h"
#include "meta/Common.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/PlayerManager.h"
#include "meta/world/LureModel.h"

namespace vantel {

void LocationManager::OnCreate() {
    Manager::OnCreate();
    levelUpInfoListener = {this, &LocationManager::OnLocationUnlocked};
}

void LocationManager::OnLoginReply(const LoginReply&) {
    meta::WhenContentLoaded(this, [this] { OnContentLoaded(); });
}

/// The player manager has had the reply first: it has opened the available locations and settled on a lure.
void LocationManager::OnContentLoaded() {
    // The starting location is the home of the animal that the current lure is for.
    const auto& lure = m.playerManager->Model()->Backpack()->CurrentLure();
    if (!lure) return Log::Error("No location to start in: the player has no lure");
    ChangeLocationAndDownloadAssets(lure->Animal()->Location());
}

void LocationManager::OnLocationUnlocked(const LevelUpInfo& info) {
    // Until the content has loaded the table is empty, and each id would be logged as unknown.
    if (!m.contentManager->onContentLoaded.IsFinished()) return;
    for (const std::string& id : info.unlocked_locations()) {
        const auto* location = LocationModels().Find(id);
        if (!location) {
            Log::Error("Unknown location \"{}\"", id);
            continue;
        }
        (*location)->SetUnlocked(true);
        onLocationUnlocked(*location);
    }
}

void LocationManager::ChangeLocationAndDownloadAssets(const std::shared_ptr<LocationModel>& location,
                                                      Callback<> onSuccess, Callback<> onFail) {
    // Asking for the same location again is a real retry after a failed scene, which leaves
    // neither a location nor a load under way, and after failed gear, which sets the flag.
    if (location == CurrentLocationModel() && (currentLocation || isLocationLoading) && !hasGearFailed)
        return onSuccess();

    hasGearFailed = false;
    // Has to run before the new counter takes the field, as it detaches whichever counter is
    // stored there.
    DropLatch();
    const auto latch = changeLocationCounter = std::make_shared<Counter>(2);
    latch->onCompleted.Add(std::move(onSuccess));
    onLocationLoaded.Add(latch, &Counter::Decrement);
    onChangeFailed = std::move(onFail);

    isLocationLoading = true;
    currentLocation = {};
    LocationModel::SetCurrent(location);
    // The gear must not be made in the scene that is about to go.
    Scenes::SetActive(&Host().GetScene());
    // The earlier routine may still be waiting for an unload, and would go on to request its own
    // scene. The unload handle is a member, so the new routine can take over the wait.
    change.Stop();
    change = StartRoutine(ChangeLocation(location->AssetModel().assetName));
    m.equipmentManager->ChangeGear({latch, &Counter::Decrement}, {latch, [this] { OnGearFailed(); }});
}

Routine LocationManager::ChangeLocation(std::string sceneName) {
    // This also calls off a load that is still under way.
    if (currentHandle.IsValid()) unloading = Addressables::UnloadScene(std::exchange(currentHandle, {}));
    if (unloading.IsValid() && !unloading.IsDone()) co_await unloading;

    currentHandle = Addressables::LoadScene(std::move(sceneName));
    currentHandle.OnCompleted({this, &LocationManager::OnSceneLoadingFinished});
    onLocationChanged.RaiseGuarded("location changed");
}

void LocationManager::OnSceneLoadingFinished(const AssetHandle& handle) {
    const Ref<Scene> scene = handle.LoadedScene();
    const Ref<Location> location = scene ? scene->Find<Location>(Search::WithInactive) : nullptr;
    // A scene without a Location component counts as a failed load, just like a missing scene.
    if (!location) return OnLoadFailed();
    OnLocationLoaded(location);
    Scenes::SetActive(scene);
}

void LocationManager::OnLocationLoaded(Ref<Location> location) {
    currentLocation = location;
    location->lobbyFov = SettingsManager::GetFov(location->Host().Name(), location->lobbyFov);
    // Visibility carries over from the previous location. A request made during the change is
    // applied only after the listeners have run.
    location->Host().SetActive(locationVisible);
    isLocationLoading = false;
    location->ApplyLighting();
    onLocationLoaded.RaiseGuarded("location loaded");
    if (requestedVisibility) SetLocationVisible(*requestedVisibility);
}

void LocationManager::OnLoadFailed() {
    Log::Warning("ERROR");
    isLocationLoading = false;
    FailChange();
}

void LocationManager::OnGearFailed() {
    hasGearFailed = true;
    FailChange();
}

void LocationManager::FailChange() {
    DropLatch();
    // The callback is taken out of the field before it runs, so it may start a new change without
    // losing that change's own callback. If scene and gear both fail, the second call finds an
    // empty one.
    std::exchange(onChangeFailed, {})();
}

void LocationManager::DropLatch() {
    if (const auto latch = std::exchange(changeLocationCounter, nullptr)) {
        onLocationLoaded.RemoveAll(latch);
        latch->Clear();
    }
}

void LocationManager::SetLocationVisible(bool value) {
    if (!currentLocation) {
        if (CurrentLocationModel()) requestedVisibility = value;
        return;
    }
    // A request that can be met now replaces a waiting one, which would otherwise be applied after
    // the next load.
    requestedVisibility.reset();
    if (value == locationVisible) return;
    currentLocation->Host().SetActive(value);
    onLocationVisibilityChanged(value);
    locationVisible = value;
}

}  // namespace vantel
