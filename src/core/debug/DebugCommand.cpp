/*
 * Creates a row under the given parent and passes it the command through Setup before the caller
 * gets it.
 */
#include "core/debug/DebugCommand.h"

#include "core/assets/TemplateManager.h"
#include "core/debug/DebugCommandView.h"

namespace vantel {

Ref<DebugCommandView> DebugCommand::CreateDebugView(Ref<SceneObject> parent) {
    const auto view = TemplateManager::CreateFromTemplate<DebugCommandView>(parent);
    view->Setup(*this);
    return view;
}

}  // namespace vantel
