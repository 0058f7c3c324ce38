/*
 * Fills the window with the reason for the loss, fits the animation to the given duration and
 * counts the same seconds down. Closing goes through `AnimCloseWindow`, which leaves the window
 * before it ends the hunt as failed.
 */
#include "hunt/results/MinigameFailedWindow.h"

#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/AMinigame.h"

namespace vantel {

void MinigameFailedWindow::Setup(float failScreenDuration) {
    const std::string& why = AMinigame::LossReason();
    reason->SetId(why.empty() ? "hunt_failed_text" : why);
    // Also keeps the division below from meeting a zero.
    if (failScreenDuration <= 0) return AnimCloseWindow();
    // The clip lasts one second, so a duration of 4 gives a speed of 0.25.
    animator->SetSpeed(1 / failScreenDuration);
    animator->Host().SetActive(true);
    secondsLeft = failScreenDuration;
    timer->SetTimeInSeconds(TruncateToInt(failScreenDuration));
}

void MinigameFailedWindow::OnFrame() {
    if (secondsLeft <= 0) return;
    secondsLeft = std::max(0.f, secondsLeft - Time::UnscaledDelta());
    timer->SetTimeInSeconds(TruncateToInt(secondsLeft));
}

void MinigameFailedWindow::AnimCloseWindow() {
    Manager::m.huntingManager->IsIntroGameplay() ? ReturnToMenu() : CloseHuntWindow<MinigameFailedWindow>();
    EndHunt(true);
}

}  // namespace vantel
