#pragma once

#include <array>

#include "core/Manager.h"
#include "core/settings/SettingObjects.h"
#include "core/settings/SettingsState.h"

namespace vantel {

/// Owns the player's settings, stores them, and applies the graphics settings that follow from them.
class SettingsManager : public Manager {
public:
    static constexpr std::string_view savedSettingsKey = "SavedSettingsId";

    void LoadSettings();
    void SaveSettings() const;

    /// The text ids of the high, mid and low presets; empty until the content has loaded.
    const std::vector<std::string>& GraphicsSettingsLingroves() const { return graphicsSettingsLingroves; }

    /// Applies every graphics setting.
    void SetupGraphicsSettings();
    /// Applies those whose effect lives in a location's scene; called whenever one has loaded.
    void SetupLocationSettings();
    /// Puts every setting back to its default and forgets the overrides that this run stored.
    void ResetGraphicsSettings();

    bool CanShowUiParticles() const;
    bool CanShowUiLocation() const;
    bool CanShowUiAnimations() const;
    bool IsFurEnabled() const { return furSetting.Value() == FurSettingEnum::ON; }

    // A developer's overrides for one location, by the name of its object. They are only stored here.
    static float GetFov(const std::string& location, float ownFov);
    static int GetAniso(const std::string& location, int ownLevel);
    void SetFov(const std::string& location, float fov);
    void SetAniso(const std::string& location, int level);

    SettingsState settings;
    GraphicsSettings graphicsSettings;

    // The effects of sky, fx, sort order and anisotropy are subscribed by the layer that has the locations.
    GrassSetting grassSetting{graphicsSettings, &GraphicsIds::grassSettingId, GrassSettingEnum::ZBLEND};
    SkySetting skySetting{graphicsSettings, &GraphicsIds::skySettingId, SkySettingEnum::HIGH};
    ShadowsSetting shadowsSetting{graphicsSettings, &GraphicsIds::shadowsSettingId, ShadowsSettingEnum::LOW};
    MsaaSetting msaaSetting{graphicsSettings, &GraphicsIds::msaaSettingId, MsaaSettingEnum::OFF};
    WindSetting windSetting{graphicsSettings, &GraphicsIds::windSettingId, WindSettingEnum::ON};
    FxSetting fxSetting{graphicsSettings, &GraphicsIds::fxSettingId, FxSettingEnum::ON};
    UiParticleSetting uiParticleSetting{graphicsSettings, &GraphicsIds::uiParticleId, UiParticleSettingEnum::ON};
    FurSetting furSetting{graphicsSettings, &GraphicsIds::furSettingId, FurSettingEnum::ON};
    ScopeSetting scopeSetting{graphicsSettings, &GraphicsIds::scopeSettingId, ScopeSettingEnum::HIGH};
    NormalMappingSettings normalMapping{graphicsSettings, &GraphicsIds::normalMappingId, NormalMappingEnum::ON};
    SortOrderSettings sortOrder{graphicsSettings, &GraphicsIds::sortOrderId, SortOrderSettingsEnum::BACK_TO_FRONT};
    SnowSettings snowSetting{graphicsSettings, &GraphicsIds::snowSettingId, SnowSettingEnum::HIGH};
    AnisoSettings anisoSetting{graphicsSettings, &GraphicsIds::anisoSettingId, AnisoSettingEnum::FULL};

    /// The developer's menu binds its rows by these positions.
    const std::array<ISetting*, 13> graphicsSettingList = {
        &grassSetting, &skySetting,   &shadowsSetting, &msaaSetting, &windSetting, &fxSetting,   &uiParticleSetting,
        &furSetting,   &scopeSetting, &normalMapping,  &sortOrder,   &snowSetting, &anisoSetting};

private:
    /// Other managers read the settings as they start.
    int ExecutionOrder() const override { return -20; }
    void OnCreate() override;
    void OnStart() override;
    void OnContentLoaded();
    void ApplyFpsCap() const;

    std::vector<std::string> graphicsSettingsLingroves;

    VANTEL_FIELDS(SettingsManager, Manager);
};

}  // namespace vantel
