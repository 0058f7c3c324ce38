#pragma once

namespace vantel {

/// Registers the lure cards.
void RegisterLureComponents();

}  // namespace vantel
