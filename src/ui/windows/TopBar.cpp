/*
 * Connects close buttons to the window manager, so that a click pops the top window; a bar may
 * lack one.
 */
#include "ui/windows/TopBar.h"

#include "engine/canvas/controls/Button.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void TopBar::AddListeners() {
    if (closeButton) closeButton->onClick.Add(Manager::m.windowManager, &WindowManager::Pop);
}

void CloseButton::OnStart() {
    (button ? button : GetComponent<Button>())->SetOnClick(Manager::m.windowManager, &WindowManager::Pop);
}

}  // namespace vantel
