#pragma once

#include "server/game/Turn.h"

/// The hunt: the preys, their points, and what a result earns.
namespace server::hunts {

/// Draws the preys of the next hunt, and pushes them. The first is not `unwanted`, where the location has others.
void RenewPreys(Turn& turn, std::string_view unwanted = {});

/// How well grown an animal that comes to the player's lure is, from 0 to 1.
double DrawGrowth(Turn& turn, const AnimalContentModel& animal);
/// What a shot at an animal is worth: the stars and the weight follow its growth, and the points the shot too. `combo`
/// runs from 0 to 1, and beyond with traits.
HuntScore Score(const Rules& rules, const AnimalContentModel& animal, double growth, double combo);
/// The catch that is worth a share of the animal's points.
HuntScore ScoreOfShare(const Rules& rules, const AnimalContentModel& animal, double share);

/// The coins that a catch earns at a player level, before the weapons' traits: the level's range runs from the
/// poorest catch of a common animal to its best, each rarity above starts further up, and within a kind the coins
/// follow the points.
int Coins(const Rules& rules, const vantel::LevelsProgressContentModel& level, const AnimalContentModel& animal,
          const HuntScore& score);

/// The day in which hunts are counted against the limit of rewarded ones.
Period RewardPeriod(const Turn& turn);

/// The intro hunt, which the client plays and pays by itself: its coins, its place among today's rewarded hunts, and
/// its catch in the records, so that the next hunt of its animal is not taken for the first.
void EnterIntro(Turn& turn);

/// Enters a catch in the player's records, the championship and the events. Returns the badges that it earns.
std::vector<BadgeType> Record(Turn& turn, const HuntScore& score, bool inDuel);

BeginHuntReply Begin(Turn& turn, const BeginHuntRequest& request);
MinigameResultSubmitReply Finish(Turn& turn, const MinigameResultSubmitRequest& request);

}  // namespace server::hunts
