#pragma once

namespace vantel {

void RegisterWeaponComponents();

}  // namespace vantel
