#pragma once

namespace vantel {

void RegisterEventComponents();

}  // namespace vantel
