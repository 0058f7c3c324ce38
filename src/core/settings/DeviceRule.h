#pragma once

#include "core/content/SettingsContentModel.h"
#include "engine/system/Device.h"

namespace vantel {

/// Which rule picks a device's graphics.
enum class GraphicsPresetABTestEnum { DISABLE_AB_TESTS, USE_OLD_PRESET_SETUP };

/// The graphics that a device gets until the player chooses.
struct DeviceDefault {
    GraphicsPresetId preset = GraphicsPresetId::HIGH;
    float framebufferScale = 1;
    int fpsCap = 60;

    bool operator==(const DeviceDefault&) const = default;
};

DeviceDefault ChooseDeviceDefault(const engine::DeviceFacts& device, GraphicsPresetABTestEnum rule);

}  // namespace vantel
