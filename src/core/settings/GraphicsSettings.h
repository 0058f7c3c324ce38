#pragma once

#include <string>
#include <vector>

#include "core/state/Updatable.h"

namespace vantel {

struct GraphicsPreset;

/// The chosen option of every graphics setting.
struct GraphicsIds {
    /// The setting uses its default.
    static constexpr int none = -1;

    int grassSettingId = none;
    int skySettingId = none;
    int shadowsSettingId = none;
    int msaaSettingId = none;
    int windSettingId = none;
    int fxSettingId = none;
    int uiParticleId = none;
    int uiLocationId = none;
    int uiAnimationId = none;
    int furSettingId = none;
    int scopeSettingId = none;
    int normalMappingId = none;
    int sortOrderId = none;
    int snowSettingId = none;
    int anisoSettingId = none;
};

/// The graphics quality as an observable model. It is filled from a preset at every start and is not stored.
class GraphicsSettings : public UpdatableModel {
public:
    using Id = int GraphicsIds::*;

    const GraphicsIds& Ids() const { return ids; }
    void SetId(Id id, int value) { UpdateValue(ids.*id, value); }
    /// Sets every id as one change.
    void Setup(const GraphicsPreset& preset);

    /// The names of the locations whose overrides were stored during this run.
    std::vector<std::string> locationsFovOverriden;
    std::vector<std::string> locationsAnisoOverriden;

private:
    GraphicsIds ids;
};

}  // namespace vantel
