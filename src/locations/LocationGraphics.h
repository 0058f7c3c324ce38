#pragma once

#include <map>
#include <memory>

#include "core/settings/SettingObjects.h"

namespace engine {
class Texture;
}

namespace vantel {

/// Beside the location manager: carries out the graphics settings whose effect lives in a location's scene.
class LocationGraphics : public Component {
    /// So that the settings are applied before anyone else hears of a new location.
    int ExecutionOrder() const override { return -10; }
    void OnCreate() override;

    void SetSky(SkySettingEnum option);
    void SetFx(FxSettingEnum option);
    void SetSortOrder(SortOrderSettingsEnum option);
    void SetAniso(AnisoSettingEnum option);

    /// Each texture's level as it was first seen.
    std::map<std::weak_ptr<Texture>, int, std::owner_less<>> anisoDefaults;

    VANTEL_FIELDS(LocationGraphics, Component);
};

}  // namespace vantel
