#pragma once

#include "hunt/animals/AnimalStates.h"

namespace vantel {

class Path;

/// How an animal's gait changes when it starts on an anchor or passes it.
enum class EPathStopSettings { RANDOM, DONT_STOP, STOP, FORCE_TROT, FORCE_SNEAK, FORCE_WALK, FORCE_RUN };
VANTEL_ENUM(EPathStopSettings, RANDOM, DONT_STOP, STOP, FORCE_TROT, FORCE_SNEAK, FORCE_WALK, FORCE_RUN);

/// A control point of a path; every third is an anchor. It is a value: copies name the same point.
struct PathPoint {
    /// The number of the anchor, or of the one before a handle.
    int PathIndex() const { return controlIndex / 3; }
    Vec3 WorldPosition() const;
    bool operator==(const PathPoint& other) const { return path == other.path && controlIndex == other.controlIndex; }

    /// The gait of an animal that is placed here; never `IDLE`.
    EAnimalState GetInitialAnimalState(EOptionalAnimalStates gaits) const;
    /// The gait of an animal that passes here; `isEnding` when it enters the path's second-to-last curve.
    EAnimalState GetNextAnimalState(EAnimalState previous, const PathPoint& nextPoint, EOptionalAnimalStates gaits,
                                    bool isEnding) const;

    /// In the path's space.
    Vec3 position{0};
    bool isSpawnPoint = false;
    EPathStopSettings stopSettings = EPathStopSettings::RANDOM;
    /// These two are filled in by the path that hands the point out.
    Ref<Path> path;
    int controlIndex = 0;

    VANTEL_RECORD(PathPoint, position, isSpawnPoint, stopSettings);
};

}  // namespace vantel
