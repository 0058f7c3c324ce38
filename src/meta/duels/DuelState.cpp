/*
 * Sorts the two participants of a duel message into player and opponent by the player's own id,
 * and hands both the same pair of picked animals, so that each can tell hunts on its own prey from
 * hunts on the other's.
 */
#include "meta/duels/DuelState.h"

#include "meta/Common.h"
#include "meta/player/PlayerManager.h"

namespace vantel {

DuelState::DuelState(const DuelInfo& info)
    : pickPhaseEndTime(meta::InSeconds(info.pick_phase_seconds_left())),
      duelEndTime(meta::InSeconds(info.duel_seconds_left())),
      concedeAvailableTime(meta::InSeconds(info.concede_available_in())),
      location(LocationModel::GetModel(info.location_id())) {
    UpdateFromMsg(info);
}

void DuelState::UpdateFromMsg(const DuelInfo& info) {
    const auto isMine = [](const DuelInfo::ParticipantInfo& side) {
        return Manager::m.playerManager->IsMe(side.player_info().player_id());
    };
    const auto* mine = meta::FindBy(info.participants(), isMine, true);
    const auto* theirs = meta::FindBy(info.participants(), isMine, false);
    if (!mine || !theirs) throw std::runtime_error("the duel lacks a side");

    const Lock lock = ModelLock();
    // Finding both sides proves that indexes 0 and 1 exist. The pair must be set before the two
    // updates below, which score new hunts against it.
    duelAnimals = {AnimalModel::GetModel(info.participants(0).picked_prey()),
                   AnimalModel::GetModel(info.participants(1).picked_prey())};
    playerState->UpdateFromMsg(*mine, duelAnimals);
    opponentState->UpdateFromMsg(*theirs, duelAnimals);
    claimable.SetValue(info.ready_to_claim());
}

}  // namespace vantel
