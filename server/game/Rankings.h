#pragma once

#include "server/game/Turn.h"

/// The rankings of preys and duels, and the profiles.
namespace server::rankings {

int BestRivalScore(const Turn& turn, const AnimalContentModel& animal);
/// The player's place in an animal's ranking, or 0.
int PlaceWith(const Turn& turn, const AnimalContentModel& animal);

GetPreyRankingReply OfPrey(Turn& turn, const GetPreyRankingRequest& request);
GetLocationPreyRankingReply OfLocation(Turn& turn, const GetLocationPreyRankingRequest& request);
GetDuelsRankingReply OfWorldDuels(Turn& turn, const GetDuelsGlobalRankingRequest& request);
GetDuelsRankingReply OfCountryDuels(Turn& turn, const GetDuelsCountryRankingRequest& request);
GetPlayerProfileStatsReply Profile(Turn& turn, const GetPlayerProfileStatsRequest& request);
SelectPlayerStatsReply SelectStats(Turn& turn, const SelectPlayerStatsRequest& request);

}  // namespace server::rankings
