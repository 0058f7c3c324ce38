#pragma once

namespace vantel {

void RegisterChampionshipComponents();

}  // namespace vantel
