/*
 * Adds the minigame component classes, with ComboZoneZoom beside them, to the ComponentTypes
 * table; a new minigame class has to join one of the two lists to be added here.
 */
#include "engine/scene/ComponentTypes.h"
#include "hunt/HuntComponents.h"
#include "hunt/minigames/Combo.h"
#include "hunt/minigames/FollowMinigame.h"
#include "hunt/minigames/ManualAimMinigame.h"
#include "hunt/minigames/Minigame.h"
#include "hunt/minigames/PassiveMinigames.h"
#include "hunt/minigames/ShakeMinigame.h"
#include "hunt/minigames/TapZoomMinigame.h"

namespace vantel {

void RegisterMinigameComponents() {
    ComponentTypes::Add<Minigame, TapZoomMinigame, ShakeMinigame, FollowMinigame, ManualAimMinigame>();
    ComponentTypes::Add<TestMinigame, AutoHuntMinigame, ComboZoneZoom>();
}

}  // namespace vantel
