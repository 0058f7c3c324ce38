#pragma once

namespace vantel {

void RegisterDuelComponents();

}  // namespace vantel
