#pragma once

#include "server/game/Turn.h"

/// The recurring championship: the sum of the best catches of a few animals, ranked in a bucket of bots.
namespace server::championships {

/// Ends a championship whose time is up and starts the next; tells of rivals who have passed the player.
void Advance(Turn& turn);
/// Rewards the player's place, and starts the championship of the current period afresh.
void Finish(Turn& turn);
void Enter(Turn& turn, const HuntScore& score);
ChampionshipInfo Describe(const Turn& turn);

GetChampionshipRankingReply CurrentRanking(Turn& turn, const GetCurrentChampionshipRankingRequest& request);
GetChampionshipRankingReply PreviousRanking(Turn& turn, const GetPreviousChampionshipRankingRequest& request);
GetChampionshipPlayerScoresReply CurrentScores(Turn& turn, const GetCurrentChampionshipPlayerScoreRequest& request);
GetChampionshipPlayerScoresReply PreviousScores(Turn& turn, const GetPreviousChampionshipPlayerScoreRequest& request);

}  // namespace server::championships
