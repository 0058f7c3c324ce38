#pragma once

#include "core/Vantel.h"
#include "engine/animation/Animator.h"

namespace vantel {

/// Tells its listener the hash of its state's name when that state is entered.
class OnStateEnterEventAnimatorBehaviour : public StateBehaviour {
public:
    void SetListener(Callback<int> listener) { onStateEnterEvent = std::move(listener); }

    void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) override {
        const Callback<int> listener = onStateEnterEvent;
        listener(state.shortNameHash);
    }

private:
    Callback<int> onStateEnterEvent;

    VANTEL_RECORD(OnStateEnterEventAnimatorBehaviour);
};

/// Tells its listeners the hash of its state's name when that state is left.
class OnStateExitEventAnimatorBehaviour : public StateBehaviour {
public:
    /// Makes it the only one.
    void SetListener(Callback<int> listener) {
        onStateExitEvent.Clear();
        onStateExitEvent.Add(std::move(listener));
    }

    void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) override {
        onStateExitEvent(state.shortNameHash);
    }

    Event<int> onStateExitEvent;

    VANTEL_RECORD(OnStateExitEventAnimatorBehaviour);
};

/// Makes the animator on its object keep its state while the object is inactive.
class KeepAnimatorState : public Component {
    void OnCreate() override { GetComponent<Animator>()->SetKeepsStateWhenInactive(true); }

    VANTEL_FIELDS(KeepAnimatorState, Component);
};

}  // namespace vantel
