#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

/// The player level that opens a location.
struct ProgressLocationContentModel {
    ContentText location;
    int unlockLevel = 0;

    VANTEL_RECORD(ProgressLocationContentModel, location, unlockLevel);
};

/// One player level.
struct LevelsProgressContentModel {
    /// The experience at which the level is left.
    int xp = 0;
    int huntMinSc = 0;
    int huntMaxSc = 0;

    VANTEL_RECORD(LevelsProgressContentModel, xp, huntMinSc, huntMaxSc);
};

/// The player level or the number of successful hunts that opens a feature.
struct UnlockFeatureCriteriaContentModel {
    enum class UnlockConditionType { PLAYER_LEVEL, HUNTS_COUNT };
    VANTEL_NESTED_ENUM(UnlockConditionType, PLAYER_LEVEL, HUNTS_COUNT);

    UnlockConditionType type = UnlockConditionType::PLAYER_LEVEL;
    int count = 0;

    VANTEL_RECORD(UnlockFeatureCriteriaContentModel, type, count);
};

/// Player levels, and what they open.
struct ProgressContentModel {
    enum class FeatureType { DUELS, CHAMPIONSHIPS, EVENTS };
    VANTEL_NESTED_ENUM(FeatureType, DUELS, CHAMPIONSHIPS, EVENTS);

    /// The index of the first level whose `xp` exceeds `experience`, or the last index when none does.
    int LevelAt(int experience) const;

    ContentText startingLocation;
    ContentList<ProgressLocationContentModel> locationsProgress;
    ContentList<LevelsProgressContentModel> levels;
    /// How many hunts of a period pay soft currency.
    int rewardedHuntsLimit = 0;
    int rewardedHuntsResetOffset = 0;
    /// A feature without an entry is always open.
    ContentMap<FeatureType, UnlockFeatureCriteriaContentModel> unlockFeatureCriterias;

    VANTEL_RECORD(ProgressContentModel, startingLocation, locationsProgress, levels, rewardedHuntsLimit,
                  rewardedHuntsResetOffset, unlockFeatureCriterias);
};

}  // namespace vantel
