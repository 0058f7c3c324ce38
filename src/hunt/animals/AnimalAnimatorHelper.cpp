/*
 * Times an animal's additive gestures, fades their layers with its walk and picks its idle
 * variants. A routine per gesture fires triggers for as long as the animal lives on a path, while
 * the state switcher's two events set the weight that OnFrame moves the layers towards. The
 * gesture triggers do not look at the weight, so a gesture may fire while its layer is faded out.
 */
#include "hunt/animals/AnimalAnimatorHelper.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalParameters.h"
#include "hunt/paths/AnimalPathFollow.h"

namespace vantel {
namespace {

std::vector<std::string> NamesOf(const AdditiveAnimation& animation) {
    if (animation.name2.empty()) return {animation.name};
    return {animation.name, animation.name2};
}

}  // namespace

void AnimalAnimatorHelper::OnCreate() {
    animal = GetComponent<Animal>();
    animal->stateSwitcher->onStateSwitched.Add(this, &AnimalAnimatorHelper::OnAnimalStateSwitched);
    animal->stateSwitcher->onStateChanged.Add(this, &AnimalAnimatorHelper::OnAnimalStateChanged);
    for (const AdditiveAnimation& animation : animations) {
        for (const std::string& name : NamesOf(animation)) {
            // A name without a layer gives a negative index and is left out of the fading, but its
            // trigger is still fired.
            if (const int layer = animal->animator->LayerIndex(name); layer >= 0) layers.push_back(layer);
        }
        StartRoutine(Gesture(animation));
    }
}

// The animation is taken by value because the coroutine keeps its parameters across every wait; a
// reference would depend on the list staying unchanged.
Routine AnimalAnimatorHelper::Gesture(AdditiveAnimation animation) {
    for (;;) {
        co_await Seconds(Random::Shared().Range(animation.minDelay, animation.maxDelay));
        // Checked after the delay, so a gesture that falls due without a path is held back and
        // fires once there is one.
        co_await Until([this] { return animal->pathFollow && animal->pathFollow->CurrentPath(); });
        const float direction = animation.isDirectional && Random::Shared().Value() > 0.5f ? 1 : -1;
        // Both names get the same direction, so a paired gesture does not pull two ways.
        for (const std::string& name : NamesOf(animation)) {
            animal->animator->SetTrigger(name);
            if (animation.isDirectional) animal->animator->SetFloat(name + "Dir", direction);
        }
        co_await Seconds(animation.animationTime);
    }
}

void AnimalAnimatorHelper::OnAnimalStateSwitched(EAnimalState previous, EAnimalState current) {
    // The fade out begins when another state is asked for, the fade in only when the walk has
    // really been entered, so gestures are already fading while the animator is still leaving the
    // walk.
    if (previous == EAnimalState::WALK && current != EAnimalState::WALK) wantedBlendFactor = 0;
}

void AnimalAnimatorHelper::OnAnimalStateChanged(EAnimalState /*previous*/, EAnimalState current) {
    if (current == EAnimalState::WALK) wantedBlendFactor = 1;
    const auto& unmoved = disableApplyRootMotionStates;
    animal->animator->SetAppliesRootMotion(std::ranges::find(unmoved, current) == unmoved.end());
}

void AnimalAnimatorHelper::OnFrame() {
    // At 1 a second a full fade takes one second: a quarter of a second after the walk is left,
    // the weight is 0.75.
    if (animBlendFactor != wantedBlendFactor)
        SetLayersWeight(MoveTowards(animBlendFactor, wantedBlendFactor, Time::Delta()));
}

void AnimalAnimatorHelper::SetLayersWeight(float weight) {
    animBlendFactor = weight;
    for (const int layer : layers) animal->animator->SetLayerWeight(layer, weight);
}

void AnimalIdleSwitcherAnimatorBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    onStateEnterEvent(state.shortNameHash);
    // An empty bag or a long absence brings all five variants back, so after a long walk the first
    // idle may repeat the last one seen.
    if (availableStates.empty() || Time::Real() - lastExitTime > MAX_TIME_BETWEEN_IDLE_THRESHOLD) {
        availableStates = {0, 1, 2, 3, 4};
    }
    // Variant 0 grazes, which hides the head of an animal on show.
    if (animator.GetBool(AnimalParameters::inSummary)) std::erase(availableStates, 0);
    // Reached empty only when 0 was the last variant left and has just been removed. The refill
    // omits 0 so that the rule above still holds, and RandomElem gets something to draw from.
    if (availableStates.empty()) availableStates = {1, 2, 3, 4};

    const int variant = RandomElem(availableStates);
    std::erase(availableStates, variant);
    animator.SetFloat(AnimalParameters::idleId, static_cast<float>(variant));
    animator.Update(0);
}

}  // namespace vantel
