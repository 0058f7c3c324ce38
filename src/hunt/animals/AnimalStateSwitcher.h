#pragma once

#include "hunt/paths/PathPoint.h"

namespace engine {
class Animator;
}

namespace vantel {

class Animal;

/// An animal's behaviour laid over its animator: a state that is asked for counts once the animator has entered it.
class AnimalStateSwitcher : public Component {
public:
    EAnimalState CurrentState() const { return currentState; }
    bool IsTransitioning() const { return currentState != currentTransitionState; }

    /// The `first` state counts at once.
    void SetState(EAnimalState state, bool first);
    void SetInitialState(const PathPoint& spawnPoint);
    void SetNextState(const PathPoint& currentPoint, const PathPoint& nextPoint, bool isEnding);

    /// Stands until `FinishIdleLoop`.
    void IdleLoop();
    void FinishIdleLoop();
    void ToggleIdleLoop(bool active);
    /// Starts, and stands alert.
    void Detected();
    /// Falls away from the player.
    void Die();
    /// The pose for being looked at.
    void Summary();
    void SetSlopeAngle(float xAngle);

    /// A state was asked for: the one asked for before, and this one.
    Event<EAnimalState, EAnimalState> onStateSwitched;
    /// A state is about to count: the one before, and this one.
    Event<EAnimalState, EAnimalState> onStateChanged;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Commit(EAnimalState state);
    bool HasParameters() const;

    Ref<Animal> animal;
    Ref<Animator> animator;
    EAnimalState currentState = EAnimalState::NONE;
    EAnimalState currentTransitionState = EAnimalState::NONE;
    bool isIdleLooping = false;

    VANTEL_FIELDS(AnimalStateSwitcher, Component);
};

}  // namespace vantel
