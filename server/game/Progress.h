#pragma once

#include "server/game/Turn.h"

/// Experience, levels, and what they open.
namespace server::progress {

using Feature = vantel::ProgressContentModel::FeatureType;

int Level(const Turn& turn);
PlayerLevelInfo LevelInfo(const Turn& turn);
/// The least experience of a player of that level.
int XpOfLevel(const Turn& turn, int level);

/// Pushes the new level information, and a reward for every level reached.
void AddXp(Turn& turn, int amount);

bool HasLocation(const Turn& turn, const std::string& locationId);
bool HasFeature(const Turn& turn, Feature feature);

}  // namespace server::progress
