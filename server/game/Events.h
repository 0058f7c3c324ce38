#pragma once

#include "server/game/Deeds.h"

/// The recurring events: tasks, thresholds and rankings.
namespace server::events {

Period CurrentPeriod(const Turn& turn, const vantel::EventContentModel& event);

/// Starts the events once the player has the feature, and replaces the ones whose time is up.
void Advance(Turn& turn);
/// At a login: forgets the ended events in which the player did nothing.
void DropUnplayed(Turn& turn);
/// Rewards the player's place, and starts the event of the current period afresh.
void Finish(Turn& turn, const vantel::EventContentModel& event);

/// Counts a deed for every open task that asks for it.
void Count(Turn& turn, const Deed& deed);
/// Adds steps to a task, open or not.
void AddSteps(Turn& turn, const vantel::EventContentModel& event, const std::string& taskId, int steps);

google::protobuf::RepeatedPtrField<EventInfo> Describe(const Turn& turn);

GetEventsReply List(Turn& turn, const GetEventsRequest& request);
GetEventRankingReply Ranking(Turn& turn, const GetEventRankingRequest& request);
Pong AnswerPing(Turn& turn, const Ping& request);

}  // namespace server::events
