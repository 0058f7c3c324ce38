/*
 * Picks a device's preset, framebuffer scale and frame cap, either from graphics memory alone or
 * from a chain of hardware checks. The chain returns at the first match, so the order of its
 * checks is part of the rule.
 */
#include "core/settings/DeviceRule.h"

#include "engine/base/Strings.h"

namespace vantel {
namespace {

using enum GraphicsPresetId;

// Only the text is lowered, so the word has to be given in lower case.
bool Mentions(std::string_view text, std::string_view word) {
    return engine::ToLower(text).find(word) != std::string::npos;
}

DeviceDefault ByGraphicsMemory(int megabytes) {
    if (megabytes > 1100) return {HIGH, 1.0f, 60};
    if (megabytes > 550) return {MID, 0.7f, 30};
    return {LOW, 0.5f, 30};
}

DeviceDefault ByHardware(const engine::DeviceFacts& device) {
    const bool samsung = Mentions(device.model, "samsung");
    const int mhz = device.processorFrequencyMhz;
    const int memory = device.systemMemoryMb;
    // Widened before multiplying. A screen of 1920 by 1080 gives 2,073,600 and so does not count
    // as small.
    const int64_t pixels = int64_t{device.screenWidth} * device.screenHeight;
    const bool smallScreen = pixels < 2'000'000;

    if (device.processorCount >= 8 && !Mentions(device.graphicsDeviceName, "t830")) {
        // Another maker's device with 8 cores, 2300 MHz and 3000 MB just passes and gets HIGH at
        // scale 0.7, since it is under both 4000 MB and 2400 MHz.
        if (samsung ? !smallScreen && mhz >= 2300 : memory > 5000 || (mhz >= 2300 && memory >= 3000)) {
            return {HIGH, memory < 4000 && mhz < 2400 ? 0.7f : 1.0f, 60};
        }
        if (Mentions(device.processorType, "7880")) return {MID, 0.7f, 60};
        if (samsung ? memory >= 3000 : mhz >= 1800 && (device.processorCount > 9 || memory >= 3000)) {
            if (pixels >= 1'500'000) return {MID, 0.4f, 60};
            return {MID, mhz < 2300 ? 0.7f : 1.0f, 60};
        }
        // Reached, for example, with 8 cores, 2000 MHz, 2000 MB and a 1920 by 1080 screen: HIGH at
        // scale 0.7, but capped at 30.
        if (!samsung && (mhz >= 2000 || smallScreen)) return {HIGH, smallScreen && mhz >= 1800 ? 1.0f : 0.7f, 30};
    }
    if (samsung && (mhz < 1600 ? pixels < 600'000 && memory >= 1400 : memory >= 2000 || pixels < 1'000'000)) {
        return {HIGH, 0.7f, 30};
    }
    if (mhz < 1700) return {LOW, smallScreen ? 0.6f : 0.4f, 30};
    return {MID, smallScreen ? 0.7f : 0.6f, 30};
}

}  // namespace

DeviceDefault ChooseDeviceDefault(const engine::DeviceFacts& device, GraphicsPresetABTestEnum rule) {
    return rule == GraphicsPresetABTestEnum::USE_OLD_PRESET_SETUP ? ByGraphicsMemory(device.graphicsMemoryMb)
                                                                  : ByHardware(device);
}

}  // namespace vantel
