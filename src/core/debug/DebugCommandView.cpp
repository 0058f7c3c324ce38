/*
 * Builds a command's row in the debug console and hands the entered values back to the command.
 * Setup creates the editors in the order of the arguments and keeps them in a list; Submit reads
 * that list from front to back, so a value's position tells the command which argument it belongs
 * to.
 */
#include "core/debug/DebugCommandView.h"

#include "core/assets/TemplateManager.h"

namespace vantel {

void DebugCommandView::Setup(DebugCommand& shown) {
    command = &shown;
    Host().SetName(shown.Name());
    commandName->SetText(shown.Name());
    for (const CommandArgument& argument : shown.Arguments()) {
        const Ref<DebugArgView> view = argsViews.emplace_back(CreateEditor(argument.editor));
        view->Host().SetName(argument.name);
        view->Setup(argument);
    }
    submitButton->SetOnClick(this, &DebugCommandView::Submit);
}

Ref<DebugArgView> DebugCommandView::CreateEditor(CommandArgument::Editor editor) const {
    using enum CommandArgument::Editor;
    if (editor == Number) return TemplateManager::CreateFromTemplate<DebugIntView>(parameterContainer);
    if (editor == Selector) return TemplateManager::CreateFromTemplate<DebugStringSelector>(parameterContainer);
    return TemplateManager::CreateFromTemplate<DebugStringView>(parameterContainer);
}

void DebugCommandView::Submit() {
    std::vector<DebugValue> values;
    values.reserve(argsViews.size());
    for (const Ref<DebugArgView>& view : argsViews) values.push_back(view->Value());
    command->Submit(values);
    // Submitting can change the name: a toggle that said Hide now says Show.
    commandName->SetText(command->Name());
}

}  // namespace vantel
