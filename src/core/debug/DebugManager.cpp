/*
 * Shows and hides the debug console. The manager creates the overlay the first time it is to be
 * shown and from then on only switches it on and off; the overlay refills its rows whenever it is
 * enabled.
 */
#include "core/debug/DebugManager.h"

#include "core/assets/TemplateManager.h"
#include "core/content/ContentManager.h"
#include "core/debug/DebugCommand.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/base/Services.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/input/Input.h"

namespace vantel {

void DebugOverlay::OnCreate() {
    exitButton->SetOnClick(this, [] { Manager::m.debugManager->SetIsDebugMenuVisible(false); });
}

void DebugOverlay::OnEnable() {
    SceneObject& rows = scroll->Content()->Host();
    DestroyChildren(rows);
    const DebugCommands& all = Services::Get<DebugCommands>();
    for (const auto& command : all.commands) command->CreateDebugView(&rows);
    // Commands that work on content get no row until there is some; they turn up the next time the
    // console is shown.
    if (!Manager::m.contentManager->HasContent()) return;
    for (const auto& command : all.commandsUsingContent) command->CreateDebugView(&rows);
}

void DebugManager::OnFrame() {
    if (Engine::IsDebugBuild() && Input::TouchCount() >= touchCountToShowMenu) SetIsDebugMenuVisible(true);
}

void DebugManager::SetIsDebugMenuVisible(bool visible) {
    // Hiding a console that was never shown creates nothing.
    if (visible && !debugOverlay) debugOverlay = TemplateManager::CreateFromTemplate<DebugOverlay>(overlayParent);
    if (debugOverlay) SetActive(debugOverlay, visible);
}

}  // namespace vantel
