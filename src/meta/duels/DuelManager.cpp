/*
 * Takes a duel from the queue to the claimed result, driven by server pushes. `isWaiting` holds
 * the player's wish and `isMatchmaking` the request made for it; a pending duel clears both and
 * creates `currentDuel`, which later updates change in place. Once the duel turns claimable, one
 * claim is sent, and its reply is applied to the trophies, the boosters and the shells. Joining
 * again drops the old duel, so callbacks that need one hold their own pointer.
 */
#include "meta/duels/DuelManager.h"

#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/events/EventState.h"
#include "meta/player/PlayerManager.h"
#include "meta/rewards/RewardManager.h"

namespace vantel {

std::string DuelManager::GetJoinPLace(JoinDuelPlace place) {
    switch (place) {
        case JoinDuelPlace::MainScreen: return "main_screen";
        case JoinDuelPlace::EventTaskQuorvik: return "event_task_quorvik";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

void DuelManager::OnCreate() {
    Manager::OnCreate();
    removedListener = {this, &DuelManager::OnRemovedFromQueue};
    confirmationListener = {this, &DuelManager::OnAwaitingConfirmation};
    huntListener = {this, [this](const DuelHunt& push) { SetOpponentHunting(push.playerid(), false); }};
    beginHuntListener = {this, [this](const DuelBeginHunt& push) { SetOpponentHunting(push.playerid(), true); }};

    // The login's duel waits for the content. News of it, such as its end, must wait behind it and not get lost.
    const auto deferred = [this](void (DuelManager::*apply)(const DuelInfo&)) {
        // Generic, so that one wrapper serves both push classes. The duel's info is copied out, as
        // the step may run long after the push is gone.
        return [this, apply](const auto& push) {
            meta::WhenContentLoaded(this, [this, apply, info = push.duelinfo()] { (this->*apply)(info); });
        };
    };
    pendingListener = {this, deferred(&DuelManager::OnDuelPending)};
    updatedListener = {this, deferred(&DuelManager::OnDuelUpdated)};
}

void DuelManager::OnLoginReply(const LoginReply& reply) {
    if (!reply.has_duel()) return;
    meta::WhenContentLoaded(this, [this, info = reply.duel()] {
        StartDuel(info);
        // The pop-up holds this very duel, since `currentDuel` may be another by the time it
        // shows.
        meta::QueuePopup(meta::Popup::REJOIN_DUEL, {this, [this, duel = currentDuel] { Rejoin(duel); }});
        onDuelStarted(currentDuel);
    });
}

void DuelManager::JoinMatchmakingQueue(JoinDuelPlace place, const std::shared_ptr<EventTaskState>& task) {
    // Otherwise the event and task ids of an earlier join would go out with a join that has no
    // task.
    joinRequest.Clear();
    joinRequest.set_join_place(GetJoinPLace(place));
    if (task) {
        const auto tab = task->GetParent<EventTabState>();
        joinRequest.set_event_id(tab->GetParent<EventState>()->Id());
        joinRequest.set_tasks_group_id(tab->Id());
        joinRequest.set_task_id(task->Id());
    }
    Join();
}

void DuelManager::Join() {
    // OnDuelPending takes news for an existing duel as an update, so the old one must go for a new
    // one to start.
    currentDuel = nullptr;
    isWaiting = isMatchmaking = true;
    meta::Connection().SendRequest(joinRequest);
}

void DuelManager::LeaveMatchmakingQueue() {
    if (isMatchmaking) meta::Connection().SendRequest(LeaveDuelsQueueRequest());
    isWaiting = isMatchmaking = false;
}

void DuelManager::OnRemovedFromQueue() {
    isMatchmaking = false;
    // A player who still wants a duel is queued again with the same request. After
    // LeaveMatchmakingQueue the wish is gone, and the event is raised instead.
    isWaiting ? Join() : onMatchmakingLeft();
}

void DuelManager::OnAwaitingConfirmation() {
    // After a leave or a removal the flag is off, and a late call for confirmation goes
    // unanswered.
    if (isMatchmaking) meta::Connection().SendRequest(ConfirmDuelRequest());
}

void DuelManager::OnDuelPending(const DuelInfo& info) {
    isWaiting = isMatchmaking = false;
    if (currentDuel) return OnDuelUpdated(info);

    // Guarded here as well as in WhenContentLoaded, so that after a failure the listeners still
    // learn that the matchmaking is over.
    if (!Guarded("Skipping a duel", [&] { StartDuel(info); })) return onMatchmakingLeft();
    // This copy keeps the duel, and `side` with it, alive even if a listener of the event joins
    // again and clears `currentDuel`.
    const auto duel = currentDuel;
    onDuelStarted(duel);
    const DuelParticipantState& side = *duel->playerState;
    if (!side.pickedPrey.Value() && side.pickablePreys.Count() == 0) return;
    // The picked prey decides the lure, else the first on offer; with neither, the lure stays as
    // it is.
    const auto& prey = side.pickedPrey.Value() ? side.pickedPrey.Value() : side.pickablePreys.First();
    meta::Backpack().SetCurrentLure(prey->Lure());
}

void DuelManager::OnDuelUpdated(const DuelInfo& info) {
    if (const auto duel = currentDuel) duel->UpdateFromMsg(info);
}

void DuelManager::SetOpponentHunting(int64_t playerId, bool isHunting) {
    // Hunts of anyone but the current opponent are ignored.
    if (currentDuel && currentDuel->opponentState->playerInfo.Value().player_id() == playerId) {
        currentDuel->isOpponentDuringHunt.SetValue(isHunting);
    }
}

void DuelManager::StartDuel(const DuelInfo& info) {
    currentDuel = std::make_shared<DuelState>(info);
    isClaimSent = false;
    // A duel that was claimable before this listener was added is claimed by Rejoin, which makes
    // the call itself.
    currentDuel->claimable.onStateChanged.Add(this, &DuelManager::TryClaimCurrentDuel);
}

void DuelManager::Rejoin(const std::shared_ptr<DuelState>& duel) {
    Presenter& presenter = Presenter::Current();
    if (duel->duelResultInfo.Value()) return presenter.ShowDuelSummary(duel);
    // A duel that was conceded is over whatever its deadlines say.
    if (!duel->claimable.Value()) {
        if (duel->IsPickPhase()) return presenter.ShowDuelPreySelection(duel);
        if (duel->IsHuntPhase()) return presenter.ShowDuel(duel);
    }
    // Added before the claim goes out, so that the result finds it. The duel owns this listener,
    // and a shared pointer in it would keep the duel alive for good.
    duel->duelResultInfo.onStateChanged.Add(
        this, [ended = std::weak_ptr(duel)] { Presenter::Current().ShowDuelSummary(ended.lock()); });
    TryClaimCurrentDuel();
}

void DuelManager::PickDuelAnimal(std::shared_ptr<AnimalModel> animal) {
    if (!currentDuel || !currentDuel->IsPickPhase()) return;
    DuelPreyPickRequest request;
    request.set_prey_id(animal->Id());
    const auto onReply = [animal](const DuelPreyPickReply& reply) {
        // The lure follows only once the server has accepted the pick.
        if (reply.result()) meta::Backpack().SetCurrentLure(animal->Lure());
    };
    meta::Connection().SendRequest<DuelPreyPickReply>(request, {this, onReply});
}

void DuelManager::SendForfeitRequest() {
    meta::Connection().SendRequest(DuelConcedeRequest());
}

void DuelManager::TryClaimCurrentDuel() {
    // The exchange comes last, so the flag is set only when a claim really goes out: the first
    // such call finds false and sends, the next finds true and returns.
    if (!currentDuel || !currentDuel->claimable.Value() || std::exchange(isClaimSent, true)) return;
    // By the time of the reply, a new join may have dropped the duel.
    const auto onReply = [duel = currentDuel](const ClaimCurrentDuelReply& reply) { ApplyResult(*duel, reply); };
    meta::Connection().SendRequest<ClaimCurrentDuelReply>(ClaimCurrentDuelRequest(), {this, onReply});
    m.equipmentManager->CheckLureAvailability();
}

// The soft currency is left to the summary, which lands it.
void DuelManager::ApplyResult(DuelState& duel, const ClaimCurrentDuelReply& result) {
    StateField<int>& trophies = m.playerManager->Model()->PublicInfo()->trophies;
    trophies.SetValue(AddClamped(trophies.Value(), result.trophies_delta()));
    // Whoever listens to the result sees the trophies already counted, the booster and shells not
    // yet.
    duel.duelResultInfo.SetValue(std::make_shared<const ClaimCurrentDuelReply>(result));
    if (result.has_granted_booster()) m.rewardManager->AddDuelBoosterModel(result.granted_booster());
    StateField<int>& shells = m.rewardManager->ShellBoostersModel()->numberOfOwnedShells;
    shells.SetValue(AddClamped(shells.Value(), result.shells_reward()));
}

}  // namespace vantel
