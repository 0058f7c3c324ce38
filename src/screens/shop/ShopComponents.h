#pragma once

namespace vantel {

/// Registers the shop with its slots and previews.
void RegisterShopComponents();

}  // namespace vantel
