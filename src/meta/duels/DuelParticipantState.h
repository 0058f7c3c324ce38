#pragma once

#include <array>

#include "core/state/StateField.h"
#include "core/state/UpdatableList.h"
#include "core/state/UpdatableState.h"
#include "messages/Messages.h"
#include "meta/world/AnimalModel.h"

namespace vantel {

/// The picked preys of both sides, in the server's order; null for one that the content lacks.
using DuelAnimals = std::array<std::shared_ptr<AnimalModel>, 2>;

/// One side of a duel.
class DuelParticipantState : public UpdatableState<DuelParticipantState> {
public:
    void UpdateFromMsg(const DuelInfo::ParticipantInfo& info, const DuelAnimals& duelAnimals);
    int TotalScore() const { return AddClamped(pickedAnimalScore.Value(), otherAnimalScore.Value()); }

    StateField<PlayerPublicInfo> playerInfo;
    UpdatableList<std::shared_ptr<AnimalModel>> pickablePreys;
    /// The server names one from the start; null if the content lacks it.
    StateField<std::shared_ptr<AnimalModel>> pickedPrey;
    /// Oldest first; it only grows.
    UpdatableList<HuntScore> hunts;
    StateField<bool> manuallyPickedPrey;
    /// The best single hunt on the side's own prey, and on the other side's.
    StateField<int> pickedAnimalScore;
    StateField<int> otherAnimalScore;

    VANTEL_STATE(DuelParticipantState, playerInfo, pickablePreys, pickedPrey, hunts, manuallyPickedPrey,
                 pickedAnimalScore, otherAnimalScore);
};

}  // namespace vantel
