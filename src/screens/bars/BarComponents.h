#pragma once

namespace vantel {

void RegisterBarComponents();

}  // namespace vantel
