/*
 * Adds the hunt display's component classes to the engine's ComponentTypes registry, in one
 * function that keeps no state.
 */
#include "engine/scene/ComponentTypes.h"
#include "hunt/HuntComponents.h"
#include "hunt/hud/GameHUDCommon.h"
#include "hunt/hud/HudParts.h"
#include "hunt/hud/HuntWindow.h"
#include "hunt/hud/ManualAimHUD.h"
#include "hunt/hud/NewGameHUD.h"
#include "hunt/hud/PlainHUDs.h"
#include "hunt/hud/ShakeHUD.h"
#include "hunt/hud/TapZoomHUD.h"

namespace vantel {

void RegisterHudComponents() {
    // GameplayRing is in none of these lists: it is a plain class that a display holds by value,
    // not a component.
    ComponentTypes::Add<GameHUD, NewGameHUD, ShakeHUD, TapZoomHUD, ManualAimHUD, TestHUD, AutoHuntHUD,
                        GameLoopWindow>();
    ComponentTypes::Add<GameHUDCommon, BuffTraitDisplay, ZoomGauge, ComboGauge, HuntNotification, TutorialHints>();
    ComponentTypes::Add<AnimalPositionIndicators, PercentageBar, ProgressDisplay, ProgressArrow>();
}

}  // namespace vantel
