/*
 * Gives each kind of command argument an editor that turns user input into a DebugValue and back.
 * Setup comes first, as it labels the editor and, for the selector, fills the list that SetValue
 * searches. The number editor reuses the text editor's field and label, and differs only in
 * converting between int and text.
 */
#pragma once

#include "core/debug/DebugCommand.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/TextInput.h"

namespace vantel {

/// The editor of one argument of a debug command.
class DebugArgView : public Component {
public:
    virtual void Setup(const CommandArgument& argument) = 0;
    /// Throws when what was typed is no such value.
    virtual DebugValue Value() const = 0;
    // The value must hold the type that Value() gives for the same view, or std::get throws
    // std::bad_variant_access.
    virtual void SetValue(const DebugValue& value) = 0;
};

class DebugStringView : public DebugArgView {
public:
    static constexpr std::string_view templatePath = "Debug/StringView";

    void Setup(const CommandArgument& argument) override { placeholder->SetText(argument.name); }
    DebugValue Value() const override { return inputField->GetText(); }
    void SetValue(const DebugValue& value) override { inputField->SetText(std::get<std::string>(value)); }

protected:
    Ref<TextInput> inputField;
    Ref<Text> placeholder;

    VANTEL_FIELDS(DebugStringView, Component, inputField, placeholder);
};

class DebugIntView : public DebugStringView {
public:
    static constexpr std::string_view templatePath = "Debug/IntView";

    DebugValue Value() const override { return ParseInt(inputField->GetText()); }
    void SetValue(const DebugValue& value) override { inputField->SetText(std::to_string(std::get<int>(value))); }

    VANTEL_FIELDS(DebugIntView, DebugStringView);
};

class DebugStringSelector : public DebugArgView {
public:
    static constexpr std::string_view templatePath = "Debug/StringSelectorView";

    void Setup(const CommandArgument& argument) override {
        title->SetText(argument.name);
        // The options are fetched once, here, so later changes to their source don't show. The
        // argument must carry the function, as those made by Choice do; calling an empty one
        // throws.
        items->SetOptions(argument.options());
    }
    DebugValue Value() const override { return items->SelectedText(); }
    void SetValue(const DebugValue& value) override {
        const std::vector<std::string>& options = items->Options();
        const auto found = std::ranges::find(options, std::get<std::string>(value));
        // A text that is not among the options leaves the selection as it was.
        if (found != options.end()) items->SetValue(static_cast<int>(found - options.begin()));
    }

private:
    Ref<Dropdown> items;
    Ref<Text> title;

    VANTEL_FIELDS(DebugStringSelector, Component, items, title);
};

}  // namespace vantel
