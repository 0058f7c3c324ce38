/*
 * Ties the player's stored settings to the graphics model and the engine. OnCreate subscribes the
 * effects of the options, OnStart reads the stored settings and links the models, and
 * OnContentLoaded resolves the presets, which need the content. From then on a change in the
 * player's settings is saved, a new preset fills the graphics model, and a change in that model
 * applies the listed settings through their onSet events. Overrides for a location bypass both
 * models' values and go straight to the preferences.
 */
#include "core/settings/SettingsManager.h"

#include <algorithm>

#include "core/content/ContentManager.h"
#include "engine/Engine.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/system/Preferences.h"

namespace vantel {
namespace {

std::string FovKey(const std::string& location) {
    return "Settings_Location_fov_" + location;
}

std::string AnisoKey(const std::string& location) {
    return "Settings_Location_aniso_" + location;
}

// Keeps names unique, so that a location adjusted many times is deleted once on a reset.
void AddIfAbsent(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

// An option outside its enumeration applies nothing.

void ApplyShadows(ShadowsSettingEnum option) {
    QualitySettings& quality = QualitySettings::Current();
    // Switching shadows off leaves the resolution as it was; LOW and HIGH set both.
    if (option == ShadowsSettingEnum::OFF) {
        quality.shadows = ShadowQuality::Disable;
    } else if (option == ShadowsSettingEnum::LOW || option == ShadowsSettingEnum::HIGH) {
        quality.shadows = ShadowQuality::HardOnly;
        quality.shadowResolution = option == ShadowsSettingEnum::HIGH ? ShadowResolution::High : ShadowResolution::Low;
    }
}

// The option's number is not the sample count: X2 is 1 as an option and stands for 2 samples.
void ApplyMsaa(MsaaSettingEnum option) {
    int& samples = QualitySettings::Current().antiAliasing;
    if (option == MsaaSettingEnum::OFF) samples = 0;
    if (option == MsaaSettingEnum::X2) samples = 2;
    if (option == MsaaSettingEnum::X4) samples = 4;
}

// Makes a handler that turns a global shader keyword on for one option and off for the other.
// Which option enables it depends on the keyword: USE_WIND is on for ON, but SCOPE_NODETAIL is on
// for LOW.
template <class Option>
auto KeywordSwitch(std::string_view keyword, Option enables, Option disables) {
    return [=](Option option) {
        if (option == enables || option == disables) Shader::Globals().SetKeyword(keyword, option == enables);
    };
}

}  // namespace

void SettingsManager::OnCreate() {
    Manager::OnCreate();
    shadowsSetting.onSet.Add(this, ApplyShadows);
    msaaSetting.onSet.Add(this, ApplyMsaa);
    windSetting.onSet.Add(this, KeywordSwitch("USE_WIND", WindSettingEnum::ON, WindSettingEnum::OFF));
    scopeSetting.onSet.Add(this, KeywordSwitch("SCOPE_NODETAIL", ScopeSettingEnum::LOW, ScopeSettingEnum::HIGH));
    normalMapping.onSet.Add(this, KeywordSwitch("NORMAL_MAPPING_OFF", NormalMappingEnum::OFF, NormalMappingEnum::ON));
    snowSetting.onSet.Add(this, KeywordSwitch("SNOW_CUBEMAP_ONLY", SnowSettingEnum::LOW, SnowSettingEnum::HIGH));
}

void SettingsManager::OnStart() {
    LoadSettings();
    graphicsSettings.onValueChanged.Add(this, &SettingsManager::SetupGraphicsSettings);
    settings.onValueChanged.Add(this, &SettingsManager::SaveSettings);
    settings.OnGraphicsPresetChanged.Add(&graphicsSettings, &GraphicsSettings::Setup);
    settings.OnFpsCapChanged.Add(this, &SettingsManager::ApplyFpsCap);
    m.contentManager->onContentLoaded.AddCallback(this, &SettingsManager::OnContentLoaded);
}

void SettingsManager::OnContentLoaded() {
    // This has to come first, because the preset and the frame cap below fall back to the device's
    // default when the player has chosen none.
    settings.SetDefaultGfxPreset(SettingsState::GraphicsDefaultSetting());
    // With no key stored this is a first start. SetDefaultValues raises onValueChanged,
    // SaveSettings then writes the key, and later loads of the content skip this step.
    if (!Preferences::HasKey(savedSettingsKey)) settings.SetDefaultValues();
    // Called directly because neither reading the stored settings nor setting the device's default
    // raises the event for the cap.
    ApplyFpsCap();
    graphicsSettings.Setup(settings.GraphicsPreset());
    const SettingsContentModel& content = m.contentManager->Content().settings;
    graphicsSettingsLingroves = {content.highSettings.lingroveId, content.midSettings.lingroveId,
                                 content.lowSettings.lingroveId};
}

// Asks for the resolved cap instead of taking the event's value, which is -1 when the device's
// default applies.
void SettingsManager::ApplyFpsCap() const {
    Engine::SetTargetFrameRate(settings.FpsCap());
}

void SettingsManager::LoadSettings() {
    if (!Preferences::HasKey(savedSettingsKey)) return;
    // ReadJson replaces its values only at the very end, so an unreadable document leaves the
    // settings as they were.
    Guarded("The stored settings are unreadable",
            [this] { settings.ReadJson(Preferences::GetString(savedSettingsKey)); });
}

void SettingsManager::SaveSettings() const {
    Preferences::SetString(savedSettingsKey, settings.ToJson());
}

// Runs on a change of any id and applies the whole list, so handlers of onSet must bear being
// given the same option again.
void SettingsManager::SetupGraphicsSettings() {
    for (ISetting* setting : graphicsSettingList) setting->SetupCurrentValue();
}

void SettingsManager::SetupLocationSettings() {
    const std::array<ISetting*, 5> bound = {&grassSetting, &skySetting, &fxSetting, &sortOrder, &anisoSetting};
    for (ISetting* setting : bound) setting->SetupCurrentValue();
}

void SettingsManager::ResetGraphicsSettings() {
    // Keeps the resets below from being announced one by one.
    const Lock lock = graphicsSettings.ModelLock();
    for (ISetting* setting : graphicsSettingList) setting->SetCurrentSettingId(GraphicsIds::none);
    // Swapping in an empty list means a second reset has nothing left to delete. Overrides from an
    // earlier run are not in the list and stay stored.
    for (const std::string& name : std::exchange(graphicsSettings.locationsFovOverriden, {})) {
        Preferences::DeleteKey(FovKey(name));
    }
    for (const std::string& name : std::exchange(graphicsSettings.locationsAnisoOverriden, {})) {
        Preferences::DeleteKey(AnisoKey(name));
    }
}

bool SettingsManager::CanShowUiParticles() const {
    return graphicsSettings.Ids().uiParticleId == static_cast<int>(UiParticleSettingEnum::ON);
}

bool SettingsManager::CanShowUiLocation() const {
    return graphicsSettings.Ids().uiLocationId == static_cast<int>(UiLocationSettingEnum::ON);
}

bool SettingsManager::CanShowUiAnimations() const {
    return graphicsSettings.Ids().uiAnimationId == static_cast<int>(UiAnimationSettingEnum::ON);
}

// Reads the preferences alone, so an override saved in an earlier run counts as well; without one
// the location's own value is returned.
float SettingsManager::GetFov(const std::string& location, float ownFov) {
    return Preferences::GetFloat(FovKey(location), ownFov);
}

int SettingsManager::GetAniso(const std::string& location, int ownLevel) {
    return Preferences::GetInt(AnisoKey(location), ownLevel);
}

// The name has to be noted along with the value, since ResetGraphicsSettings finds the keys to
// delete through this list.
void SettingsManager::SetFov(const std::string& location, float fov) {
    AddIfAbsent(graphicsSettings.locationsFovOverriden, location);
    Preferences::SetFloat(FovKey(location), fov);
}

void SettingsManager::SetAniso(const std::string& location, int level) {
    AddIfAbsent(graphicsSettings.locationsAnisoOverriden, location);
    Preferences::SetInt(AnisoKey(location), level);
}

}  // namespace vantel
