#pragma once

namespace vantel {

/// Makes the components of animals, paths, cameras and weapons known to templates and scenes.
void RegisterHuntSceneComponents();
/// Gives the equipment manager its gear, and the locations their test harness.
void ProvideHuntScenePorts();

}  // namespace vantel
