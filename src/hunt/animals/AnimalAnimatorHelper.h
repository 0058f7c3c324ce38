#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "hunt/animals/AnimalStates.h"

namespace vantel {

class Animal;

/// A gesture that an animal makes now and then. Each name is both a trigger and an additive layer.
struct AdditiveAnimation {
    std::string name;
    /// Fired together with the first; may be empty.
    std::string name2;
    float minDelay = 2;
    float maxDelay = 4;
    float animationTime = 0;
    /// The float of its name and "Dir" is set to 1 or -1.
    bool isDirectional = false;

    VANTEL_RECORD(AdditiveAnimation, name, name2, minDelay, maxDelay, animationTime, isDirectional);
};

/// Lets a walking animal gesture, and keeps one that stands or dies from being moved by its animation.
class AnimalAnimatorHelper : public Component {
    void OnCreate() override;
    void OnAnimalStateSwitched(EAnimalState previous, EAnimalState current);
    void OnAnimalStateChanged(EAnimalState previous, EAnimalState current);

    Routine Gesture(AdditiveAnimation animation);
    void OnFrame() override;
    void SetLayersWeight(float weight);

    std::vector<EAnimalState> disableApplyRootMotionStates{EAnimalState::IDLE, EAnimalState::DEATH};
    float walkSpeed = 0;
    std::vector<AdditiveAnimation> animations;

    Ref<Animal> animal;
    std::vector<int> layers;
    /// The weight of all gesture layers, and where it is heading at 1 a second.
    float animBlendFactor = 0;
    float wantedBlendFactor = 1;

    VANTEL_FIELDS(AnimalAnimatorHelper, Component, disableApplyRootMotionStates, walkSpeed, animations);
};

/// Draws the variant of each idle from a bag, so that none comes twice before all have.
class AnimalIdleSwitcherAnimatorBehaviour : public StateBehaviour {
public:
    /// After this many real seconds away, the bag is filled anew.
    static constexpr double MAX_TIME_BETWEEN_IDLE_THRESHOLD = 10;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { lastExitTime = Time::Real(); }

    Event<int> onStateEnterEvent;

private:
    double lastExitTime = 0;
    std::vector<int> availableStates;

    VANTEL_RECORD(AnimalIdleSwitcherAnimatorBehaviour);
};

}  // namespace vantel
