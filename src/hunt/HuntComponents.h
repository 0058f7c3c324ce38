#pragma once

namespace vantel {

/// Registers the components of this layer, for templates and scenes.
void RegisterHuntComponents();

// Those of its folders.
void RegisterFlowComponents();
void RegisterMinigameComponents();
void RegisterTouchInputComponents();
void RegisterHudComponents();
void RegisterResultComponents();

}  // namespace vantel
