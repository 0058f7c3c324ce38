#pragma once

#include "server/game/Turn.h"

/// Duels against a bot: the queue, the pick, the hunts of both sides and the prize.
namespace server::duels {

/// Moves the queue and the bot on, and ends a duel whose time is up.
void Advance(Turn& turn);
/// Ends the running duel at once.
void End(Turn& turn);

bool IsRunning(const Turn& turn);
/// Whether the animal is one of the two of a duel not yet claimed; its lure may then be used without being owned.
bool IsDuelAnimal(const Turn& turn, const std::string& animalId);
/// The animal of the running duel that counts beside this one; this one again if both sides picked it.
const std::string& OtherDuelAnimal(const Turn& turn, const std::string& animalId);
/// `score` is null for a miss.
void EnterOwnHunt(Turn& turn, const HuntScore* score);
DuelInfo Describe(const Turn& turn);

JoinDuelsQueueReply JoinQueue(Turn& turn, const JoinDuelsQueueRequest& request);
LeaveDuelsQueueReply LeaveQueue(Turn& turn, const LeaveDuelsQueueRequest& request);
ConfirmDuelReply Confirm(Turn& turn, const ConfirmDuelRequest& request);
DuelPreyPickReply Pick(Turn& turn, const DuelPreyPickRequest& request);
DuelConcedeReply Concede(Turn& turn, const DuelConcedeRequest& request);
ClaimCurrentDuelReply Claim(Turn& turn, const ClaimCurrentDuelRequest& request);

}  // namespace server::duels
