#pragma once

#include "engine/base/Time.h"
#include "meta/duels/DuelParticipantState.h"
#include "meta/world/LocationModel.h"

namespace vantel {

/// One duel as the server describes it. Its deadlines are those of its first message.
class DuelState : public UpdatableState<DuelState> {
public:
    /// Both throw, before changing anything, if the message lacks a side; the first also for an unknown location.
    explicit DuelState(const DuelInfo& info);
    void UpdateFromMsg(const DuelInfo& info);

    bool IsPickPhase() const { return pickPhaseEndTime > Time::Utc(); }
    bool IsHuntPhase() const { return duelEndTime > Time::Utc() && !claimable.Value(); }
    bool IsConcedeAvailable() const { return concedeAvailableTime <= Time::Utc(); }
    bool PreysPicked() const {
        return playerState->manuallyPickedPrey.Value() && opponentState->manuallyPickedPrey.Value();
    }

    const UtcTime pickPhaseEndTime;
    const UtcTime duelEndTime;
    const UtcTime concedeAvailableTime;
    std::shared_ptr<DuelParticipantState> playerState;
    std::shared_ptr<DuelParticipantState> opponentState;
    StateField<bool> isOpponentDuringHunt;
    /// The duel is over, says the server.
    StateField<bool> claimable;
    const std::shared_ptr<LocationModel> location;
    DuelAnimals duelAnimals;
    /// Null until the claim is answered.
    StateField<std::shared_ptr<const ClaimCurrentDuelReply>> duelResultInfo;

    VANTEL_STATE(DuelState, playerState, opponentState, isOpponentDuringHunt, claimable, duelResultInfo);
};

}  // namespace vantel
