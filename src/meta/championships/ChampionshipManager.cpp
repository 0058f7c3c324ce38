/*
 * Keeps the player's last known place and a "changed" flag in Preferences, and shows them through
 * the badge model and `updatePlayerPosition`. The login reply and the server's pushes drive it; a
 * change goes through NotifyOfPosition, which stores both values before
 * CheckChampionshipNotification reads them back. Standings take two requests in a row, the ranking
 * and then the player's own scores, which reach the caller in one callback. The answers about the
 * previous championship are kept until a notice announces a new one.
 */
#include "meta/championships/ChampionshipManager.h"

#include "engine/system/Preferences.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/player/PlayerManager.h"

namespace vantel {

namespace {

int LastPosition() {
    return Preferences::GetInt(ChampionshipManager::lastChampionshipPositionKey);
}

// Both championships answer with the same reply class, so the request class alone says which one
// is meant.
template <class Request>
void AskForScores(int64_t playerId, ChampionshipManager::OnScores onScores) {
    Request request;
    request.set_player_id(playerId);
    meta::Connection().SendRequest<GetChampionshipPlayerScoresReply>(request, std::move(onScores));
}

}  // namespace

void ChampionshipManager::OnCreate() {
    Manager::OnCreate();
    rankingUpdateListener = {this, &ChampionshipManager::OnRankingUpdate};
    currentChampionshipListener = {this, &ChampionshipManager::OnCurrentChampionshipNotice};
    scoreUpdateListener = {this, &ChampionshipManager::OnChampionshipScoreUpdate};
    claimedListener = {this, &ChampionshipManager::OnChampionshipClaimedNotice};
}

void ChampionshipManager::OnLoginReply(const LoginReply& reply) {
    currentChampionshipInfo = reply.current_championship();
    RefreshPosition();
}

bool ChampionshipManager::IsChampionshipAnimal(const AnimalModel& animal) const {
    return std::ranges::count(currentChampionshipInfo.animals_ids(), animal.Id()) > 0;
}

void ChampionshipManager::GetCurrentChampionshipData(OnData onData) {
    const auto onRanking = [this, onData](const GetChampionshipRankingReply& ranking) {
        // The ranking is captured by value: the scores arrive after this handler has returned,
        // when the reference may be dead.
        const auto onScores = [onData, ranking](const GetChampionshipPlayerScoresReply& scores) {
            onData(ranking, scores);
        };
        SendCurrentChampionshipPlayerScoreRequest(m.playerManager->PlayerId(), {this, onScores});
    };
    meta::Connection().SendRequest<GetChampionshipRankingReply>(GetCurrentChampionshipRankingRequest(),
                                                                {this, onRanking});
}

void ChampionshipManager::GetPreviousChampionshipData(OnData onData) {
    // With the answers at hand, the callback runs before this method returns; otherwise it runs
    // after the second reply.
    if (previousChampionship) return onData(previousChampionship->ranking, previousChampionship->playerScores);

    const auto onRanking = [this, onData](const GetChampionshipRankingReply& ranking) {
        // Stores the final place without touching the flag, so looking at old standings does not
        // light the badge.
        Preferences::SetInt(lastChampionshipPositionKey, static_cast<int>(ranking.self().rank()));
        const auto onScores = [this, onData, ranking](const GetChampionshipPlayerScoresReply& scores) {
            onData(ranking, scores);
            previousChampionship = {ranking, scores};
        };
        SendPreviousChampionshipPlayerScoreRequest(m.playerManager->PlayerId(), {this, onScores});
    };
    meta::Connection().SendRequest<GetChampionshipRankingReply>(GetPreviousChampionshipRankingRequest(),
                                                                {this, onRanking});
}

void ChampionshipManager::SendCurrentChampionshipPlayerScoreRequest(int64_t playerId, OnScores onScores) {
    AskForScores<GetCurrentChampionshipPlayerScoreRequest>(playerId, std::move(onScores));
}

void ChampionshipManager::SendPreviousChampionshipPlayerScoreRequest(int64_t playerId, OnScores onScores) {
    AskForScores<GetPreviousChampionshipPlayerScoreRequest>(playerId, std::move(onScores));
}

void ChampionshipManager::CheckChampionshipNotification() {
    rankingUpdatePosition->SetAmount(Preferences::GetInt(championshipNotificationKey) == 1 ? 1 : 0);
    updatePlayerPosition(LastPosition());
}

void ChampionshipManager::TurnOffChampionshipNotification() {
    // Clears the flag alone; the place stays, to be compared with the next ranking.
    Preferences::SetInt(championshipNotificationKey, 0);
    CheckChampionshipNotification();
}

void ChampionshipManager::RefreshPosition() {
    GetCurrentChampionshipData({this, &ChampionshipManager::CheckLastPlayerRanking});
}

void ChampionshipManager::CheckLastPlayerRanking(const GetChampionshipRankingReply& ranking,
                                                 const GetChampionshipPlayerScoresReply& /*scores*/) {
    const PlayerRankingEntryInfo& self = ranking.self();
    if (self.score() <= 0) return NotifyOfPosition(0);
    // An unchanged rank leaves the flag as it was, so a badge that was never turned off shows
    // again after a restart.
    if (self.rank() != LastPosition()) return NotifyOfPosition(static_cast<int>(self.rank()));
    CheckChampionshipNotification();
}

void ChampionshipManager::NotifyOfPosition(int position) {
    // Both values must be written before the refresh, which takes them from Preferences and not
    // from arguments.
    Preferences::SetInt(championshipNotificationKey, 1);
    Preferences::SetInt(lastChampionshipPositionKey, position);
    CheckChampionshipNotification();
}

void ChampionshipManager::OnRankingUpdate(const ChampionshipBucketRankingUpdate& update) {
    if (m.playerManager->IsMe(update.player_id())) {
        // The rank is copied because the pop-up may wait in the queue long after the push is gone.
        // A newer rise replaces one that still waits.
        const auto show = [rank = update.rank()] { Presenter::Current().ShowChampionshipProgress(rank); };
        meta::QueueUniquePopup(meta::Popup::CHAMPIONSHIP_RANK_UP, {this, show});
        return NotifyOfPosition(update.rank());
    }
    const int last = LastPosition();
    // Someone else moved. With the player at 5, a rival going from 8 to 4, or to 5 itself, pushes
    // the player to 6. A rival going from 3 to 2 was ahead already and changes nothing. A previous
    // rank of 0 counts as behind.
    const bool wasBehind = update.prevrank() == 0 || update.prevrank() > last;
    if (wasBehind && update.rank() <= last) NotifyOfPosition(last + 1);
}

void ChampionshipManager::OnCurrentChampionshipNotice(const CurrentChampionshipsNotice& notice) {
    // The kept answers are now one championship too old. They go before the event is raised, so
    // that a listener asking for the previous standings gets fresh ones.
    previousChampionship.reset();
    currentChampionshipInfo = notice.info();
    newChampionshipsStart();
}

void ChampionshipManager::OnChampionshipScoreUpdate() {
    // Only a player without a place has to ask, as a first score may have earned one. Later moves
    // come in through OnRankingUpdate.
    if (LastPosition() == 0) RefreshPosition();
}

void ChampionshipManager::OnChampionshipClaimedNotice() {
    // Back to no place, which also lets the next score update ask for the ranking again.
    NotifyOfPosition(0);
    updatePlayerPosition(0);
}

}  // namespace vantel
