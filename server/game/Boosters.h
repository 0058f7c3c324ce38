#pragma once

#include "server/game/Turn.h"

/// The boosters that cost only patience: free ones, shell ones, and the packs won in duels.
namespace server::boosters {

/// Adds the free boosters and the daily shell boosters that are due.
void Advance(Turn& turn);
void AddShells(Turn& turn, int amount);

FreeBoostersInfo DescribeFree(const Turn& turn);
ShellBoostersInfo DescribeShells(const Turn& turn);
DuelBoosterInfo Describe(const Turn& turn, const DuelPack& pack);

/// Puts a duel pack into a free slot and returns it; without one it is left hanging, and null is returned.
const DuelPack* AddDuelPack(Turn& turn, const std::string& modelId);

ClaimFreeBoosterReply ClaimFree(Turn& turn, const ClaimFreeBoosterRequest& request);
ClaimShellBoosterReply ClaimShell(Turn& turn, const ClaimShellBoosterRequest& request);
StartDuelBoosterReply StartDuelPack(Turn& turn, const StartDuelBoosterRequest& request);
ClaimDuelBoosterReply ClaimDuelPack(Turn& turn, const ClaimDuelBoosterRequest& request);
PurchaseHangingDuelBoosterReply BuyHangingPack(Turn& turn, const PurchaseHangingDuelBoosterRequest& request);

}  // namespace server::boosters
