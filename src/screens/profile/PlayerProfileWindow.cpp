/*
 * Opens the profile window for an id, or points the one already open at it, and builds the
 * statistics panel inside. A change of player replaces the whole panel.
 */
#include "screens/profile/PlayerProfileWindow.h"

#include "screens/profile/PlayerProfileStatPanel.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void PlayerProfileWindow::Open(int64_t playerId) {
    const auto setup = [playerId](PlayerProfileWindow& window) { window.Setup({}, playerId); };
    Manager::m.windowManager->PushAndSetupWithoutDuplicates<PlayerProfileWindow>(setup, setup);
}

void PlayerProfileWindow::Setup(const std::string& /*linkLingroveId*/, int64_t playerId) {
    const bool showsOwn = playerId <= ownId;
    // Skipped only when the local player's profile is shown and asked for again. isPlayer starts
    // false, so the first call builds the panel.
    if (!showsOwn || !isPlayer) {
        Clear();
        playerProfileStatPanel = CreatePanel<PlayerProfileStatPanel>("player_profile_tab_statistics", true);
        playerProfileStatPanel->Setup(playerId, showsOwn);
    }
    isPlayer = showsOwn;
}

void PlayerProfileWindow::OnUnfreeze() {
    if (playerProfileStatPanel) playerProfileStatPanel->OnUnfreeze();
}

}  // namespace vantel
