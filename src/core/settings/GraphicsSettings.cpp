/*
 * Copies a preset from the content into the graphics model. The lock is held until the method
 * returns, so that listeners are told of the finished set and do not apply a mixture of the old
 * and new presets.
 */
#include "core/settings/GraphicsSettings.h"

#include "core/content/SettingsContentModel.h"
#include "core/settings/SettingObjects.h"

namespace vantel {

void GraphicsSettings::Setup(const GraphicsPreset& preset) {
    const Lock lock = ModelLock();
    UpdateValue(ids.grassSettingId, preset.grassSetting);
    UpdateValue(ids.skySettingId, preset.skySetting);
    UpdateValue(ids.shadowsSettingId, preset.shadowsSetting);
    UpdateValue(ids.msaaSettingId, preset.msaaSetting);
    // Presets do not supply this one, so applying any preset turns wind back on, even after SetId
    // has switched it off.
    UpdateValue(ids.windSettingId, static_cast<int>(WindSettingEnum::ON));
    UpdateValue(ids.fxSettingId, preset.fxSetting);
    UpdateValue(ids.uiParticleId, preset.uiParticleSetting);
    UpdateValue(ids.uiLocationId, preset.uiLocationSetting);
    UpdateValue(ids.uiAnimationId, preset.uiAnimationSetting);
    UpdateValue(ids.furSettingId, preset.furSetting);
    UpdateValue(ids.scopeSettingId, preset.scopeSetting);
    UpdateValue(ids.normalMappingId, preset.normalMapping);
    UpdateValue(ids.sortOrderId, preset.sortOrder);
    UpdateValue(ids.snowSettingId, preset.snowSetting);
    UpdateValue(ids.anisoSettingId, preset.anisoSetting);
}

}  // namespace vantel
