#pragma once

namespace vantel {

void RegisterStartupComponents();

}  // namespace vantel
