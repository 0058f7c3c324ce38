#pragma once

namespace vantel {

/// The one list of the game's components, a layer a line.
void RegisterGameComponents();

}  // namespace vantel
