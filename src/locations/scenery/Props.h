#pragma once

#include <vector>

#include "core/Vantel.h"
#include "engine/animation/StateBehaviour.h"

namespace vantel {

/// Sets its animator's trigger "Animate" now and then.
class PropAnimator : public Component {
    void OnEnable() override { animating = StartRoutine(Animate()); }
    void OnDisable() override { animating.Stop(); }
    Routine Animate();

    // In seconds.
    float minAnimationDelay = 0;
    float maxAnimationDelay = 0;
    float maxAnimationTime = 0;

    RoutineHandle animating;

    VANTEL_FIELDS(PropAnimator, Component, minAnimationDelay, maxAnimationDelay, maxAnimationTime);
};

/// Each time its state is entered, picks the next idle variant as the float "StateId": all once before any twice.
class PropStateSwitcher : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    int idleStateCount = 1;
    std::vector<int> availableStates;

    VANTEL_RECORD(PropStateSwitcher, idleStateCount);
};

/// Marks an object that the debug menu of a location's test harness can switch off.
class LocationDebugObject : public Component {
    VANTEL_FIELDS(LocationDebugObject, Component);
};

}  // namespace vantel
