/*
 * Puts the managers' pop-ups into the UI queue, with a test for when each is due, and takes
 * windows off the window stack.
 */
#include "meta/Popups.h"

#include "ui/windows/WindowManager.h"

namespace vantel {

void meta::QueuePopup(Popup type, Callback<> show, std::function<bool()> orWhen) {
    // `orWhen` is optional and is tested first, since calling an empty std::function throws. It is
    // asked only while the main window is not on top.
    const auto isDue = [orWhen] { return UIQueueManager::IsMainWindowOnTop() || (orWhen && orWhen()); };
    Manager::m.uiQueueManager->AddElement(type, isDue, std::move(show));
}

void meta::QueueUniquePopup(Popup type, Callback<> show) {
    Manager::m.uiQueueManager->AddUniqueElement(type, &UIQueueManager::IsMainWindowOnTop, std::move(show));
}

void meta::ReturnToMainWindow() {
    Manager::m.windowManager->PopUntil(WindowKind::Main);
}

void meta::Dismiss(Ref<Window> window) {
    WindowManager& windows = *Manager::m.windowManager;
    // Only a pop from the top unfreezes the window below.
    if (windows.GetCurrentWindow() == window) {
        windows.Pop();
    } else {
        windows.PopInMiddle(window);
    }
}

std::string meta::TopWindowClassName() {
    const Ref<Window> top = Manager::m.windowManager->GetCurrentWindow();
    return std::string(top ? top->ClassName() : "");
}

}  // namespace vantel
