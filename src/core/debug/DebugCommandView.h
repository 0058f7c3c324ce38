#pragma once

#include "core/debug/DebugArgViews.h"

namespace vantel {

/// A command's row: its name, an editor for each argument, and the button that submits it.
class DebugCommandView : public Component {
public:
    static constexpr std::string_view templatePath = "Debug/CommandView";

    void Setup(DebugCommand& shown);

private:
    Ref<DebugArgView> CreateEditor(CommandArgument::Editor editor) const;
    void Submit();

    Ref<Text> commandName;
    Ref<SceneObject> parameterContainer;
    Ref<Button> submitButton;

    Ref<DebugCommand> command;
    std::vector<Ref<DebugArgView>> argsViews;

    VANTEL_FIELDS(DebugCommandView, Component, commandName, parameterContainer, submitButton);
};

}  // namespace vantel
