#pragma once

namespace vantel {

void RegisterProfileComponents();

}  // namespace vantel
