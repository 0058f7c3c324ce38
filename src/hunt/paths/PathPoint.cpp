/*
 * Chooses an animal's gait at an anchor from the anchor's stop setting, the gaits the animal has
 * and, where those leave it open, chance. WorldPosition relies on the path that
 * Path::GetControlPoint fills in.
 */
#include "hunt/paths/PathPoint.h"

#include "core/util/ExtensionMethods.h"
#include "hunt/paths/Path.h"

namespace vantel {

using enum EAnimalState;
using enum EPathStopSettings;

Vec3 PathPoint::WorldPosition() const {
    return path->Host().TransformPoint(position);
}

EAnimalState PathPoint::GetInitialAnimalState(EOptionalAnimalStates gaits) const {
    if (stopSettings == FORCE_SNEAK && Includes(gaits, EOptionalAnimalStates::SNEAK)) return SNEAK;
    if (stopSettings == FORCE_TROT && Includes(gaits, EOptionalAnimalStates::TROT)) return TROT;
    if (stopSettings == FORCE_RUN && Includes(gaits, EOptionalAnimalStates::RUN)) return RUN;
    return WALK;
}

EAnimalState PathPoint::GetNextAnimalState(EAnimalState previous, const PathPoint& nextPoint,
                                           EOptionalAnimalStates gaits, bool isEnding) const {
    // Tested before STOP, so an animal coming out of idling or a run walks next, whatever the
    // anchor says.
    if (previous != WALK && previous != TROT && previous != SNEAK) return WALK;
    if (stopSettings == STOP) return IDLE;

    // Between a trot and a sneak there is always a walk.
    const bool mayTrot = previous != SNEAK && Includes(gaits, EOptionalAnimalStates::TROT);
    const bool maySneak = previous != TROT && Includes(gaits, EOptionalAnimalStates::SNEAK);
    // A forced gait that is unavailable, or that would skip the walk in between, falls through to
    // the random choice below.
    if (stopSettings == FORCE_SNEAK && maySneak) return SNEAK;
    if (stopSettings == FORCE_TROT && mayTrot) return TROT;
    if (stopSettings == FORCE_WALK) return WALK;

    if (previous == WALK && stopSettings != DONT_STOP && Random::Shared().Value() > 0.5f) return IDLE;
    std::vector<EAnimalState> candidates{WALK};
    // Before a stop or the end of the path only the walk remains, so the animal does not speed up
    // just to halt.
    if (!isEnding && nextPoint.stopSettings != STOP) {
        if (maySneak) candidates.push_back(SNEAK);
        if (mayTrot) candidates.push_back(TROT);
    }
    return RandomElem(candidates);
}

}  // namespace vantel
