/*
 * Drives small scenery animations: a routine that fires a trigger at random intervals while its
 * component is enabled, and a state behaviour that deals out idle variants like cards from a pack.
 */
#include "locations/scenery/Props.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace vantel {

Routine PropAnimator::Animate() {
    const auto animator = GetComponent<Animator>();
    while (true) {
        co_await Seconds(Random::Shared().Range(minAnimationDelay, maxAnimationDelay));
        animator->SetTrigger("Animate");
        co_await Seconds(maxAnimationTime);
    }
}

void PropStateSwitcher::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (availableStates.empty()) {
        // A count of 0 or less still deals variant 0, so the pick below has something to take.
        availableStates.resize(std::max(1, idleStateCount));
        std::iota(availableStates.begin(), availableStates.end(), 0);
    }
    const auto picked = availableStates.begin() + Random::Shared().Range(0, static_cast<int>(availableStates.size()));
    animator.SetFloat("StateId", static_cast<float>(*picked));
    availableStates.erase(picked);
}

}  // namespace vantel
