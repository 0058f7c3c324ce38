#pragma once

#include <optional>

#include "core/Manager.h"
#include "meta/player/AmountModels.h"
#include "net/session/MessageListener.h"

namespace vantel {

class AnimalModel;

/// Follows the player's place in the running championship, keeps the badge that says it has changed, and fetches
/// standings.
class ChampionshipManager : public Manager {
public:
    using OnScores = Callback<const GetChampionshipPlayerScoresReply&>;
    /// Gets the standings and the player's own scores.
    using OnData = Callback<const GetChampionshipRankingReply&, const GetChampionshipPlayerScoresReply&>;

    static constexpr std::string_view lastChampionshipPositionKey = "lastChampionshipPosition";
    static constexpr std::string_view championshipNotificationKey = "championshipNotification";

    void OnLoginReply(const LoginReply& reply);

    /// Empty before the login.
    const ChampionshipInfo& CurrentChampionshipInfo() const { return currentChampionshipInfo; }
    bool IsChampionshipAnimal(const AnimalModel& animal) const;

    void GetCurrentChampionshipData(OnData onData);
    /// Asks the server only once for each championship.
    void GetPreviousChampionshipData(OnData onData);
    static void SendCurrentChampionshipPlayerScoreRequest(int64_t playerId, OnScores onScores);
    static void SendPreviousChampionshipPlayerScoreRequest(int64_t playerId, OnScores onScores);

    /// Brings the badge up to date and raises `updatePlayerPosition`.
    void CheckChampionshipNotification();
    void TurnOffChampionshipNotification();

    /// 1 while the badge is on.
    const std::shared_ptr<NotificationAmountModel> rankingUpdatePosition = std::make_shared<NotificationAmountModel>();
    /// The last known place; 0 for none.
    Event<int> updatePlayerPosition;
    Event<> newChampionshipsStart;

private:
    /// Both answers about the championship before this one.
    struct Previous {
        GetChampionshipRankingReply ranking;
        GetChampionshipPlayerScoresReply playerScores;
    };

    void OnCreate() override;
    void RefreshPosition();
    void CheckLastPlayerRanking(const GetChampionshipRankingReply& ranking,
                                const GetChampionshipPlayerScoresReply& scores);
    void NotifyOfPosition(int position);
    void OnRankingUpdate(const ChampionshipBucketRankingUpdate& update);
    void OnCurrentChampionshipNotice(const CurrentChampionshipsNotice& notice);
    void OnChampionshipScoreUpdate();
    void OnChampionshipClaimedNotice();

    ChampionshipInfo currentChampionshipInfo;
    std::optional<Previous> previousChampionship;
    MessageListener<ChampionshipBucketRankingUpdate> rankingUpdateListener;
    MessageListener<CurrentChampionshipsNotice> currentChampionshipListener;
    MessageListener<ChampionshipScoreUpdate> scoreUpdateListener;
    MessageListener<ChampionshipClaimedNotice> claimedListener;

    VANTEL_FIELDS(ChampionshipManager, Manager);
};

}  // namespace vantel
