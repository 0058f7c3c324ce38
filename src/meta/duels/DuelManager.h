#pragma once

#include "core/Manager.h"
#include "meta/duels/DuelState.h"
#include "net/session/MessageListener.h"

namespace vantel {

class EventTaskState;

/// Where the player asked for a duel.
enum class JoinDuelPlace { MainScreen, EventTaskQuorvik };

/// Takes the player through matchmaking, mirrors the duel and claims its result. The server decides everything.
class DuelManager : public Manager {
public:
    /// The place as the server spells it.
    static std::string GetJoinPLace(JoinDuelPlace place);

    void OnLoginReply(const LoginReply& reply);

    /// The running duel or the last one; null from a join until the next is formed.
    const std::shared_ptr<DuelState>& CurrentDuel() const { return currentDuel; }

    void JoinMatchmakingQueue(JoinDuelPlace place, const std::shared_ptr<EventTaskState>& task = nullptr);
    /// `onMatchmakingLeft` follows when the server has removed the player.
    void LeaveMatchmakingQueue();
    /// Does nothing outside the pick phase.
    void PickDuelAnimal(std::shared_ptr<AnimalModel> animal);
    static void SendForfeitRequest();
    /// Claims the current duel if it is over and has not been claimed.
    void TryClaimCurrentDuel();

    /// A duel was formed, or found running at the login.
    Event<std::shared_ptr<DuelState>> onDuelStarted;
    Event<> onMatchmakingLeft;

private:
    void OnCreate() override;
    void Join();
    void OnRemovedFromQueue();
    void OnAwaitingConfirmation();
    void OnDuelPending(const DuelInfo& info);
    void OnDuelUpdated(const DuelInfo& info);
    void SetOpponentHunting(int64_t playerId, bool isHunting);
    void StartDuel(const DuelInfo& info);
    void Rejoin(const std::shared_ptr<DuelState>& duel);
    static void ApplyResult(DuelState& duel, const ClaimCurrentDuelReply& result);

    /// The player wants to be in the queue.
    bool isWaiting = false;
    /// The server has been asked for that, and has neither removed the player nor formed a duel since.
    bool isMatchmaking = false;
    /// Kept, to join again with the same place and task.
    JoinDuelsQueueRequest joinRequest;
    std::shared_ptr<DuelState> currentDuel;
    bool isClaimSent = false;

    MessageListener<DuelsMatchmakingRemovedFromQueue> removedListener;
    MessageListener<DuelsMatchmakingAwaitingConfirmation> confirmationListener;
    MessageListener<DuelPending> pendingListener;
    MessageListener<DuelHunt> huntListener;
    MessageListener<DuelBeginHunt> beginHuntListener;
    MessageListener<DuelUpdated> updatedListener;

    VANTEL_FIELDS(DuelManager, Manager);
};

}  // namespace vantel
