/*
 * Makes the control types known to `ComponentTypes`, then asks for the `PointerRouter` and drops
 * the result, as the request itself is what starts the routing.
 */
#include "engine/canvas/controls/ControlComponents.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/PointerRouter.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterControlComponents() {
    ComponentTypes::Add<Button, Toggle, ToggleGroup, Slider, Dropdown, TextInput, ScrollView>();
    Services::Get<PointerRouter>();
}

}  // namespace engine
