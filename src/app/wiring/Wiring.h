#pragma once

namespace vantel {

struct SettingsFile;

/// Gives every layer what it needs from the layers above it.
void WirePorts(const SettingsFile& settings);

}  // namespace vantel
