#pragma once

namespace vantel {

void RegisterRankingComponents();

}  // namespace vantel
