/*
 * Joins the matchmaking queue and moves on through events from the duel manager. OnDuelStarted
 * stores the duel and starts the presentation. LoadLocationEvent and OnAnimationEnd read that duel
 * without a check, so they must not run before it is set.
 */
#include "screens/duels/WaitingForDuelWindow.h"

#include "core/audio/AudioComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "locations/LocationManager.h"
#include "meta/Popups.h"
#include "meta/player/PlayerPublicInfoModel.h"
#include "screens/album/LocationThumbnail.h"
#include "screens/duels/DuelWindow.h"
#include "screens/duels/SelectDuelAnimalWindow.h"
#include "screens/profile/PlayerInfo.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void WaitingForDuelWindow::Setup(JoinDuelPlace joinDuelPlace, const std::shared_ptr<EventTaskState>& taskState) {
    DuelManager& duels = *Manager::m.duelManager;
    duels.JoinMatchmakingQueue(joinDuelPlace, taskState);
    leaveMatchmakingButton->SetOnClick(this, &WaitingForDuelWindow::LeaveMatchmaking);
    duels.onDuelStarted.Add(this, &WaitingForDuelWindow::OnDuelStarted);
    duels.onMatchmakingLeft.Add(this, &WaitingForDuelWindow::OnMatchmakingLeft);
}

void WaitingForDuelWindow::OnDestroy() {
    audioComponent->StopAll();
}

void WaitingForDuelWindow::LeaveMatchmaking() {
    // Only asks to leave; the window closes in OnMatchmakingLeft, when the manager reports it.
    Manager::m.duelManager->LeaveMatchmakingQueue();
}

void WaitingForDuelWindow::OnMatchmakingLeft() {
    // A duel found in the meantime wins over leaving, and the window stays open to present it.
    if (!duel) meta::Dismiss(this);
}

void WaitingForDuelWindow::OnDuelStarted(std::shared_ptr<DuelState> found) {
    duel = std::move(found);
    animator->SetBool("OpponentFound", true);
    playerInfo->SetInfo(std::make_shared<PlayerPublicInfoModel>(duel->playerState->playerInfo.Value()));
    opponentInfo->SetInfo(std::make_shared<PlayerPublicInfoModel>(duel->opponentState->playerInfo.Value()));
    locationInfo->Setup(duel->location);
}

void WaitingForDuelWindow::LoadLocationEvent() {
    Manager::m.locationManager->ChangeLocationAndDownloadAssets(duel->location);
}

void WaitingForDuelWindow::OnAnimationEnd() {
    // The phase may have run out during the presentation, and then the choice of a lure is
    // skipped.
    if (duel->IsPickPhase()) {
        Manager::m.windowManager->Push<SelectDuelAnimalWindow>()->Setup(duel);
    } else {
        Manager::m.windowManager->Push<DuelWindow>()->Setup(duel);
    }
}

}  // namespace vantel
