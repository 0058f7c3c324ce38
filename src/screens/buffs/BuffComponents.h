#pragma once

namespace vantel {

void RegisterBuffComponents();

}  // namespace vantel
