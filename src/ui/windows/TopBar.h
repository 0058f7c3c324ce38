#pragma once

#include <string>

#include "core/Vantel.h"

namespace engine {
class Button;
}

namespace vantel {

/// Base of the two bars that the window manager shows above the windows.
class TopBar : public Component {
public:
    /// An empty id leaves the title as it is.
    virtual void SetTittle(const std::string& /*nameLocalizerId*/) {}
    virtual void ButtonsInteractable(bool /*isActive*/) {}
    /// For the title bar: hides its countdown, and offers help with these text ids, or none without a title.
    virtual void SetupTooltipAndTimer(const std::string& /*title*/, const std::string& /*description*/) {}

protected:
    void OnStart() override { AddListeners(); }
    virtual void AddListeners();

    Ref<Button> closeButton;

    VANTEL_FIELDS(TopBar, Component, closeButton);
};

/// Makes a button pop the top window.
class CloseButton : public Component {
    void OnStart() override;

    /// Without one, the button on the same object.
    Ref<Button> button;

    VANTEL_FIELDS(CloseButton, Component, button);
};

}  // namespace vantel
