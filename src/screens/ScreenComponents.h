#pragma once

namespace vantel {

void RegisterScreenComponents();

}  // namespace vantel
