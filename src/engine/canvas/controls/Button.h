#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// A control that is clicked. A template may give it a call: `onClick="@/:OnContinue"`.
class Button : public Control, public ClickHandler {
public:
    /// Makes this the only listener; the template's call stays.
    void SetOnClick(const auto& owner, auto function) {
        onClick.Clear();
        onClick.Add(owner, std::move(function));
    }

    /// Whether a click would reach anyone.
    bool HasListeners() const { return templateCall.target || onClick.Count() > 0; }

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;

protected:
    bool ReadAttribute(std::string_view name, const ValueSource& value) override;

private:
    BoundCall templateCall;

    VANTEL_FIELDS(Button, Control, templateCall);
};

}  // namespace engine
