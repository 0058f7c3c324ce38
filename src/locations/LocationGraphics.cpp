/*
 * Applies the sky, effects, sorting and texture filtering settings to the scene of the current
 * location. Each setter is hooked to its setting's event and looks the location up anew, so a
 * change made while no location is loaded does nothing. The settings manager is hooked to the
 * loading of a location in turn, so that a new scene gets the settings too.
 */
#include "locations/LocationGraphics.h"

#include "core/settings/SettingsManager.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LensFlare.h"
#include "engine/render/effects/Sky.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "locations/batching/LocationBatcher.h"
#include "locations/reflections/SkyCubemapRenderer.h"

namespace vantel {
namespace {

/// Empty unless there is one, with its camera.
Ref<Location> Current() {
    const Ref<Location> location = Manager::m.locationManager->CurrentLocation();
    return location && location->locationCamera ? location : nullptr;
}

}  // namespace

void LocationGraphics::OnCreate() {
    const Ref<SettingsManager> settings = Manager::m.settingsManager;
    settings->skySetting.onSet.Add(this, &LocationGraphics::SetSky);
    settings->fxSetting.onSet.Add(this, &LocationGraphics::SetFx);
    settings->sortOrder.onSet.Add(this, &LocationGraphics::SetSortOrder);
    settings->anisoSetting.onSet.Add(this, &LocationGraphics::SetAniso);
    // The location manager stores the new location before it raises this event, so Current()
    // already finds it when the settings are applied.
    Manager::m.locationManager->onLocationLoaded.Add(settings, &SettingsManager::SetupLocationSettings);
}

void LocationGraphics::SetSky(SkySettingEnum option) {
    const Ref<Location> location = Current();
    // Inactive objects are searched too, because LOW switches the sky object off; otherwise MID
    // and HIGH could not find it to switch it on again.
    const Ref<Sky> sky = location ? location->GetComponentInChildren<Sky>(Search::WithInactive) : nullptr;
    if (!sky) return;
    const auto snapshot = location->GetComponent<SkyCubemapRenderer>();

    if (option == SkySettingEnum::LOW) {
        if (snapshot) {
            sky->Host().SetActive(false);
        } else {
            // The sky object stays active on this path; it is switched off here only when the
            // snapshot component exists already.
            location->Host().AddComponent<SkyCubemapRenderer>();
        }
        location->locationCamera->clearFlags = ClearFlags::Skybox;
    } else if (option == SkySettingEnum::MID || option == SkySettingEnum::HIGH) {
        // Only a snapshot that has not been generated is removed. A finished one stays, so the
        // next LOW merely hides the sky.
        if (snapshot && !snapshot->IsGenerated()) {
            snapshot->SetEnabled(false);
            snapshot->DestroyComponent();
        }
        sky->Host().SetActive(true);
        sky->SetCloudQuality(option == SkySettingEnum::HIGH ? CloudQuality::High : CloudQuality::Low);
        location->locationCamera->clearFlags = ClearFlags::SolidColor;
    }
}

void LocationGraphics::SetFx(FxSettingEnum option) {
    const Ref<Location> location = Current();
    if (!location || (option != FxSettingEnum::ON && option != FxSettingEnum::OFF)) return;
    Camera& camera = *location->locationCamera;
    const bool on = option == FxSettingEnum::ON;
    camera.cullingMask =
        on ? camera.cullingMask.With(Layer::Named("FX")) : camera.cullingMask.Without(Layer::Named("FX"));
    camera.Host().GetOrAddComponent<FlareLayer>()->SetEnabled(on);
}

void LocationGraphics::SetSortOrder(SortOrderSettingsEnum option) {
    const Ref<Location> location = Current();
    const bool known = option == SortOrderSettingsEnum::FRONT_TO_BACK || option == SortOrderSettingsEnum::BACK_TO_FRONT;
    if (known && location && location->vegetationBatcher) location->vegetationBatcher->ChangeSortingOrder(option);
}

void LocationGraphics::SetAniso(AnisoSettingEnum option) {
    const Ref<Location> location = Current();
    if (!location) return;
    // Must come before the last loop, which locks each entry without checking that its texture
    // still exists.
    std::erase_if(anisoDefaults, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& texture : location->anisoTextures) {
        // Keeps the first level seen, so repeated changes divide the original and not an already
        // lowered value.
        if (texture) anisoDefaults.try_emplace(texture, texture->anisoLevel);
    }
    if (option < AnisoSettingEnum::FULL || option > AnisoSettingEnum::QUARTER) return;
    // Option values 0, 1 and 2 divide by 1, 2 and 4. With 2, a level of 9 becomes 2, and a level
    // of 2 would become 0 but is held at 1.
    const int divisor = 1 << static_cast<int>(option);
    for (const auto& [texture, level] : anisoDefaults)
        texture.lock()->anisoLevel = divisor == 1 ? level : std::max(1, level / divisor);
}

}  // namespace vantel
