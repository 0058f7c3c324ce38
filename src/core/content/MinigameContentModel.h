#pragma once

#include "core/content/SharedRecords.h"

namespace vantel {

/// The look-around of the hunt summary.
struct SummaryLookAroundSettings {
    float gyroSensitivity = 0;

    VANTEL_RECORD(SummaryLookAroundSettings, gyroSensitivity);
};

/// The tuning of the hunt's skill games. Times are in seconds; the pointer runs from 0 to 1.
struct MinigameContentModel {
    /// The input above which the player counts as active.
    float sliderActivationThreshold = 0;
    float comboZoneSize = 0;
    float failZoneSize = 0;
    float failZoneTimeThreshold = 0;
    float activeDamagePerSecond = 0;
    float passiveDamagePerSecond = 0;
    float stoperBonusActiveDamagePerSecond = 0;
    float stoperBonusPassiveDamagePerSecond = 0;
    /// The fraction of the progress at which the animal stops.
    float animalStopProgressPercent = 0;
    float animalDeathAnimationFrontMaxAngle = 0;
    float animalDeathAnimationBackMaxAngle = 0;
    /// The rate a second at which the pointer's tension follows the input.
    float pointerInertia = 0;
    float pointerTensionImpact = 0;
    float minigameDifficulty = 0;
    float maxTension = 0;
    float weaponShakeStrengthX = 0;
    float weaponShakeStrengthY = 0;
    float lookAroundDampingTime = 0;
    int pendulumFtueMinigameNoFailCount = 0;
    int pendulumFtueMinigameSlowMotionCount = 0;
    int ftueMinigameCount = 0;
    float minAnimalTargetOffset = 0;
    float maxAnimalTargetOffset = 0;
    float animalTargetOffsetSnapTime = 0;
    Optional<SummaryLookAroundSettings> summaryLookAroundSettings;
    float failScreenDuration = 0;
    /// The preys come with the reply that begins a hunt, not ahead of it.
    bool removeAnimalPreload = false;
    bool improvedMultiAnimalGameplay = false;

    VANTEL_RECORD(MinigameContentModel, sliderActivationThreshold, comboZoneSize, failZoneSize, failZoneTimeThreshold,
                  activeDamagePerSecond, passiveDamagePerSecond, stoperBonusActiveDamagePerSecond,
                  stoperBonusPassiveDamagePerSecond, animalStopProgressPercent, animalDeathAnimationFrontMaxAngle,
                  animalDeathAnimationBackMaxAngle, pointerInertia, pointerTensionImpact, minigameDifficulty,
                  maxTension, weaponShakeStrengthX, weaponShakeStrengthY, lookAroundDampingTime,
                  pendulumFtueMinigameNoFailCount, pendulumFtueMinigameSlowMotionCount, ftueMinigameCount,
                  minAnimalTargetOffset, maxAnimalTargetOffset, animalTargetOffsetSnapTime, summaryLookAroundSettings,
                  failScreenDuration, removeAnimalPreload, improvedMultiAnimalGameplay);
};

}  // namespace vantel
