#include "hunt/results/MinigameFailedWindow.h"

#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/AMinigame.h"

namespace vantel {

void MinigameFailedWindow::Setup(float failScreenDuration) {
    const std::string& why = AMinigame::LossReason();
    reason->SetId(why.empty() ? "hunt_failed_text" : why);
    if (failScreenDuration <= 0) return AnimCloseWindow();
    animator->SetSpeed(1 / failScreenDuration);
    animator->Host().SetActive(true);
    timer->SetTimeInSeconds(TruncateToInt(failScreenDuration));
}

void MinigameFailedWindow::AnimCloseWindow() {
    Manager::m.huntingManager->IsIntroGameplay() ? ReturnToMenu() : CloseHuntWindow<MinigameFailedWindow>();
    EndHunt(true);
}

}  // namespace vantel
