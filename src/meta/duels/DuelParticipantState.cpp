/*
 * Merges each server message into one side of a duel: the pickable preys are filled only while
 * that list is empty, and hunts are read from the count already held, so a repeated message scores
 * nothing twice.
 */
#include "meta/duels/DuelParticipantState.h"

namespace vantel {

void DuelParticipantState::UpdateFromMsg(const DuelInfo::ParticipantInfo& info, const DuelAnimals& duelAnimals) {
    const Lock lock = ModelLock();
    playerInfo.SetValue(info.player_info());
    if (pickablePreys.Count() == 0) {
        for (const std::string& id : info.preys()) {
            if (auto animal = AnimalModel::GetModel(id)) pickablePreys.Add(std::move(animal));
        }
    }
    pickedPrey.SetValue(AnimalModel::GetModel(info.picked_prey()));

    for (int index = hunts.Count(); index < info.hunts_size(); ++index) {
        const HuntScore& hunt = info.hunts(index);
        const auto animal = AnimalModel::GetModel(hunt.animal_id());
        // The null check matters because duelAnimals can itself hold null. If both sides picked
        // the same animal, the score goes to the picked one.
        if (animal && std::ranges::count(duelAnimals, animal) > 0) {
            StateField<int>& best = animal == pickedPrey.Value() ? pickedAnimalScore : otherAnimalScore;
            best.SetValue(std::max(best.Value(), hunt.score()));
        }
        hunts.Add(hunt);
    }
    manuallyPickedPrey.SetValue(info.manually_picked_prey());
}

}  // namespace vantel
