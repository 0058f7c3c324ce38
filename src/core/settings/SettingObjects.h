#pragma once

#include "core/settings/GraphicsSettings.h"

namespace vantel {

enum class GrassSettingEnum { ZBLEND, COVERAGE, CUBEMAP, SOFT_EDGE };
enum class SkySettingEnum { LOW, MID, HIGH };
enum class ShadowsSettingEnum { OFF, LOW, HIGH };
enum class MsaaSettingEnum { OFF, X2, X4 };
enum class WindSettingEnum { OFF, ON };
enum class FxSettingEnum { OFF, ON };
enum class UiParticleSettingEnum { OFF, ON };
enum class UiLocationSettingEnum { OFF, ON };
enum class UiAnimationSettingEnum { OFF, ON };
enum class FurSettingEnum { OFF, ON };
enum class ScopeSettingEnum { LOW, HIGH };
enum class NormalMappingEnum { OFF, ON };
enum class SortOrderSettingsEnum { FRONT_TO_BACK, BACK_TO_FRONT };
enum class SnowSettingEnum { LOW, HIGH };
enum class AnisoSettingEnum { FULL, HALF, QUARTER };

/// One graphics setting, whatever its options are.
class ISetting {
public:
    virtual ~ISetting() = default;

    /// -1 when none is set.
    virtual int GetCurrentSettingId() const = 0;
    virtual int GetCurrentOrDefaultSettingId() const = 0;
    virtual void SetCurrentSettingId(int id) = 0;
    virtual void SetupCurrentValue() = 0;
};

/// A graphics setting with the options `T`. Its effect is whatever listens to `onSet`.
template <class T>
class ASetting final : public ISetting {
public:
    ASetting(GraphicsSettings& settings, GraphicsSettings::Id idField, T defaultOption)
        : model(settings), field(idField), defaultValue(defaultOption) {}

    /// It may be no member of `T`, because the content's presets are plain numbers.
    T Value() const { return static_cast<T>(GetCurrentOrDefaultSettingId()); }

    int GetCurrentSettingId() const override { return model.Ids().*field; }
    int GetCurrentOrDefaultSettingId() const override {
        return GetCurrentSettingId() == GraphicsIds::none ? static_cast<int>(defaultValue) : GetCurrentSettingId();
    }
    void SetCurrentSettingId(int id) override { model.SetId(field, id); }
    void SetupCurrentValue() override { onSet(Value()); }

    /// The option is to be applied, whether or not it has changed.
    Event<T> onSet;

private:
    GraphicsSettings& model;
    GraphicsSettings::Id field;
    T defaultValue;
};

using GrassSetting = ASetting<GrassSettingEnum>;
using SkySetting = ASetting<SkySettingEnum>;
using ShadowsSetting = ASetting<ShadowsSettingEnum>;
using MsaaSetting = ASetting<MsaaSettingEnum>;
using WindSetting = ASetting<WindSettingEnum>;
using FxSetting = ASetting<FxSettingEnum>;
using UiParticleSetting = ASetting<UiParticleSettingEnum>;
using FurSetting = ASetting<FurSettingEnum>;
using ScopeSetting = ASetting<ScopeSettingEnum>;
using NormalMappingSettings = ASetting<NormalMappingEnum>;
using SortOrderSettings = ASetting<SortOrderSettingsEnum>;
using SnowSettings = ASetting<SnowSettingEnum>;
using AnisoSettings = ASetting<AnisoSettingEnum>;

}  // namespace vantel
