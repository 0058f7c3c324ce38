#pragma once

namespace vantel {

void RegisterPlatformComponents();

}  // namespace vantel
