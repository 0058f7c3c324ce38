#pragma once

#include "core/Vantel.h"
#include "engine/canvas/controls/Button.h"

namespace vantel {

/// Lets a tester choose the hunt variant from the dropdown on its object.
class SelectGameplayDropdown final : public Component {
    void OnCreate() override;

    Ref<Button> submitButton;

    VANTEL_FIELDS(SelectGameplayDropdown, Component, submitButton);
};

}  // namespace vantel
