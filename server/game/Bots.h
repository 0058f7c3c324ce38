#pragma once

#include "server/game/Turn.h"

/// The made-up players. All about them follows from their ids, 1 up to the content's count.
namespace server::bots {

bool Exists(const Turn& turn, int64_t id);
/// From 0 to 1, and distinct for each.
double Skill(const Turn& turn, int64_t id);
PlayerPublicInfo Profile(const Turn& turn, int64_t id);
HuntScore BestHunt(const Turn& turn, int64_t id, const AnimalContentModel& animal);

/// A name from the content's two lists; different numbers give different names until the lists run out.
std::string NameNumber(const Turn& turn, size_t number);

}  // namespace server::bots
