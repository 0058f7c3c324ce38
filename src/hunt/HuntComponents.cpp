/*
 * Registers the scene components first, then those of the flows, minigames, touch input, HUD and
 * results.
 */
#include "hunt/HuntComponents.h"

#include "hunt/HuntSceneComponents.h"

namespace vantel {

void RegisterHuntComponents() {
    RegisterHuntSceneComponents();
    RegisterFlowComponents();
    RegisterMinigameComponents();
    RegisterTouchInputComponents();
    RegisterHudComponents();
    RegisterResultComponents();
}

}  // namespace vantel
