/*
 * Pushes the main window template that the content settings select, once the content has loaded.
 */
#include "screens/startup/MenuABTestsManager.h"

#include "core/content/ContentManager.h"
#include "screens/main/MainWindow.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void MenuABTestsManager::SpawnMainWindow() {
    m.contentManager->onContentLoaded.AddCallback(this, &MenuABTestsManager::PushVariant);
}

void MenuABTestsManager::PushVariant() {
    int index = m.contentManager->Content().settings.mainWindowABTest;
    // With two variants, 2 or -1 is logged and becomes 0; an empty list still makes `at` throw.
    if (index < 0 || index >= std::ssize(variants)) {
        Log::Error("There is no main screen variant {}; taking the first", index);
        index = 0;
    }
    m.windowManager->Push(variants.at(index))->Setup(index);
}

}  // namespace vantel
