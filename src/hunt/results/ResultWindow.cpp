/*
 * Leads from a finished hunt back to a menu, and ends the current gameplay.
 */
#include "hunt/results/ResultWindow.h"

#include "engine/base/Services.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntExit.h"
#include "hunt/flows/HuntingManager.h"

namespace vantel {

void ResultWindow::ReturnToMenu() {
    WindowManager& windows = *Manager::m.windowManager;
    if (windows.GetWindow(WindowKind::Duel)) return windows.PopUntil(WindowKind::Duel);
    windows.PopUntil(WindowKind::Main);
    // If the main window is still not on top, one more window is popped, and `HuntExit`, when
    // there is one, spawns a main window.
    if (windows.IsCurrentWindow(WindowKind::Main)) return;
    windows.Pop();
    if (const auto exit = Services::Find<HuntExit>()) exit->SpawnMainWindow();
}

void ResultWindow::EndHunt(bool isFailed) {
    Manager::m.huntingManager->Gameplay()->End(isFailed);
}

}  // namespace vantel
