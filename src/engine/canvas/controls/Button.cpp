/*
 * Answers a click by running the template's call and then the listeners, unless the control cannot
 * be used at that moment.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/scene/ComponentTypes.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (!CanBeUsed()) return;
    templateCall();
    onClick();
}

bool Button::ReadAttribute(std::string_view name, const ValueSource& value) {
    if (name != "onClick") return false;
    ReadValue(templateCall, value);
    return true;
}

}  // namespace engine
