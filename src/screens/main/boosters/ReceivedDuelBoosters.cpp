/*
 * Fills the row of slots from the reward manager's list of duel packs, and again when a new pack
 * is reported.
 */
#include "screens/main/boosters/ReceivedDuelBoosters.h"

#include "meta/rewards/RewardManager.h"

namespace vantel {

void ReceivedDuelBoosters::Setup() {
    Manager::m.rewardManager->newDuelPack.AddOnce(this, &ReceivedDuelBoosters::Rebuild);
    Rebuild();
}

void ReceivedDuelBoosters::Rebuild() {
    const auto& packs = Manager::m.rewardManager->DuelBoosterModels();
    for (size_t index = 0; index < slots.size(); ++index) {
        // Emptied first, so a slot beyond the end of the list keeps no old pack.
        slots[index]->Setup();
        if (index < packs.size()) slots[index]->Setup(packs[index]);
    }
}

}  // namespace vantel
