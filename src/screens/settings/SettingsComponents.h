#pragma once

namespace vantel {

void RegisterSettingsComponents();

}  // namespace vantel
