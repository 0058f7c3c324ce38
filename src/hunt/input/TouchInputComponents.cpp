/*
 * Registers the touch controls and the shoot shortcut as component types in one call;
 * MinigameInput and HeldInput, which leave GetInputVector without a body, are not among them.
 */
#include "engine/scene/ComponentTypes.h"
#include "hunt/HuntComponents.h"
#include "hunt/input/AxisInputs.h"
#include "hunt/input/ShootShortcut.h"
#include "hunt/input/StickInputs.h"
#include "hunt/input/SwipeInputs.h"

namespace vantel {

void RegisterTouchInputComponents() {
    ComponentTypes::Add<AnalogInput, DynamicAnalogInput, HiddenAnalogInput, HiddenDynamicAnalogInput>();
    ComponentTypes::Add<DragInput, SwipeInput, SwipeBarInput, InvisibleDynamicAnalogInput>();
    ComponentTypes::Add<ButtonInput, VerticalSliderInput, HorizontalSliderInput, DiagonalSliderInput, ShootShortcut>();
}

}  // namespace vantel
