#pragma once

namespace vantel {

/// Registers the pop-ups that announce the player's progress.
void RegisterProgressComponents();

}  // namespace vantel
