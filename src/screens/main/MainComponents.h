#pragma once

namespace vantel {

void RegisterMainComponents();

}  // namespace vantel
