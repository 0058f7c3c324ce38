/*
 * Answers the session's requests for panels by pushing a splash screen, at once for a server error
 * and through the popup queue for a content update.
 */
#include "app/wiring/GameSessionPanels.h"

#include "meta/Popups.h"
#include "screens/startup/SplashScreen.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void GameSessionPanels::ShowServerError(Callback<> restart) {
    Manager::m.windowManager->Push<SplashScreen>()->Setup(StartPanelType::ServerError, std::move(restart));
}

void GameSessionPanels::QueueContentUpdate(Callback<> restart) {
    const auto show = [restart = std::move(restart)] {
        // The captured callback is const here and therefore passed as a copy.
        Manager::m.windowManager->Push<SplashScreen>()->Setup(StartPanelType::ContentUpdate, restart);
    };
    meta::QueueUniquePopup(meta::Popup::NEW_CONTENT_WINDOW, {Manager::m.windowManager, show});
}

}  // namespace vantel
