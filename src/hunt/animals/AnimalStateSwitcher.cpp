/*
 * Turns requests for animal states into animator parameters and tracks when the animator has
 * followed. A request sets the wanted state and announces the switch; OnFrame then polls the
 * animator and commits the state once it has been entered. Until then the animal counts as
 * transitioning, and new path points are ignored. First states and being detected are committed at
 * once, without waiting for the animator.
 */
#include "hunt/animals/AnimalStateSwitcher.h"

#include "engine/animation/Animator.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalParameters.h"

namespace vantel {
namespace {

using enum EAnimalState;
namespace parameter = AnimalParameters;

/// The pitch at which "SlopeAngle" is 1.
constexpr float fullSlopeDegrees = 20;

/// How a state is asked of the controller, and recognised in it.
struct StateNames {
    EAnimalState state;
    AnimatorId animatorState;
    std::optional<AnimatorId> trigger;
    // Used in place of the trigger when the state is the animal's first. An empty one fires
    // nothing, yet the state is still recorded and announced.
    std::optional<AnimatorId> firstTrigger;
};

constexpr StateNames stateNames[] = {
    {IDLE, "Idle", parameter::idle, parameter::idle},
    {WALK, "Walk Cycle", parameter::walk, std::nullopt},
    {TROT, "Trot Cycle", parameter::trot, parameter::forceTrot},
    {SNEAK, "Sneak Cycle", parameter::sneak, parameter::forceSneak},
    {RUN, "Run Cycle", parameter::run, parameter::run},
    {DEATH, "Die", std::nullopt, std::nullopt},
};

constexpr AnimatorId specialDeathState = "Die Special";

// Gives null for NONE, which has no row, so callers have to check.
const StateNames* NamesOf(EAnimalState state) {
    const auto* found = std::ranges::find(stateNames, state, &StateNames::state);
    return found == std::end(stateNames) ? nullptr : found;
}

}  // namespace

void AnimalStateSwitcher::OnCreate() {
    animal = GetComponent<Animal>();
    animator = animal->animator;
}

bool AnimalStateSwitcher::HasParameters() const {
    return animator->ParameterCount() > 0;
}

void AnimalStateSwitcher::OnFrame() {
    if (!IsTransitioning()) return;
    const StateNames* wanted = NamesOf(currentTransitionState);
    // Death can be entered through either of two animator states, and the table holds only the
    // ordinary one. Without this check a special death would never be committed.
    const bool diesSpecially = currentTransitionState == DEATH && animator->IsInState(specialDeathState);
    if (!diesSpecially && (wanted == nullptr || !animator->IsInState(wanted->animatorState))) return;
    Commit(currentTransitionState);
    // The controller holds the walk back until one idle has played through.
    if (currentState == IDLE && !isIdleLooping) SetState(WALK, false);
}

void AnimalStateSwitcher::Commit(EAnimalState state) {
    // Raised before the field changes, so a listener that asks for CurrentState still gets the old
    // state.
    onStateChanged(currentState, state);
    currentState = state;
}

void AnimalStateSwitcher::SetState(EAnimalState state, bool first) {
    // A repeat is dropped only when the state is both current and wanted. With IDLE current and
    // WALK pending, a request for IDLE still goes through and replaces the pending walk.
    if ((!first && state == currentState && state == currentTransitionState) || !HasParameters()) return;
    if (const StateNames* names = NamesOf(state)) {
        if (const auto& trigger = first ? names->firstTrigger : names->trigger) animator->SetTrigger(*trigger);
    }
    // The wanted state is stored before either event, so listeners see the new request. For a
    // first state, onStateChanged comes before onStateSwitched.
    const EAnimalState previous = std::exchange(currentTransitionState, state);
    if (first) Commit(state);
    onStateSwitched(previous, state);
}

void AnimalStateSwitcher::SetInitialState(const PathPoint& spawnPoint) {
    SetState(spawnPoint.GetInitialAnimalState(animal->optionalStatesAvailable), true);
}

void AnimalStateSwitcher::SetNextState(const PathPoint& currentPoint, const PathPoint& nextPoint, bool isEnding) {
    if (IsTransitioning()) {
        return Log::Message("Animal {} is currently transitioning, ignoring current path point", animal->Id());
    }
    SetState(currentPoint.GetNextAnimalState(currentState, nextPoint, animal->optionalStatesAvailable, isEnding),
             false);
}

void AnimalStateSwitcher::IdleLoop() {
    ToggleIdleLoop(true);
    SetState(IDLE, false);
}

void AnimalStateSwitcher::FinishIdleLoop() {
    // If the animal is still on its way into the idle, no walk is asked for here. Clearing the
    // flag below is enough, since OnFrame asks for the walk when it commits an idle that is not
    // looping.
    if (!IsTransitioning()) {
        Log::Message("{} + {}", EnumName(currentState), EnumName(currentTransitionState));
        SetState(WALK, false);
    }
    ToggleIdleLoop(false);
}

void AnimalStateSwitcher::ToggleIdleLoop(bool active) {
    if (std::exchange(isIdleLooping, active) != active && HasParameters())
        animator->SetBool(parameter::idleLoop, active);
    // Set on each call, even when the flag stays the same, because other code changes root motion
    // too when a state is committed.
    animator->SetAppliesRootMotion(!active);
}

void AnimalStateSwitcher::Detected() {
    if (!HasParameters()) return;
    // A walk or a further idle that was waiting for an idle to end would cut the flight short.
    animator->ResetTrigger(parameter::idle);
    animator->ResetTrigger(parameter::walk);
    animator->SetTrigger(parameter::detected);
    // Wanted and current state both become IDLE, which drops any pending request. As the commit
    // does not pass through OnFrame, no walk is requested after it.
    const EAnimalState previous = std::exchange(currentTransitionState, IDLE);
    Commit(IDLE);
    onStateSwitched(previous, IDLE);
}

void AnimalStateSwitcher::Die() {
    // The player stands at the origin.
    const Vec3 away = ProjectOnPlane(Host().Position(), axis::up);
    const float facing = Angle(away, Host().Forward());
    // With limits of 30 in front and 40 behind, a facing of 20 or of 150 counts as end-on, since
    // 180 - 150 is 30, while 90 is a side fall. The player's distance does not matter.
    const bool isEndOn =
        facing < animal->animalDeathAnimationFrontMaxAngle || 180 - facing < animal->animalDeathAnimationBackMaxAngle;
    // 1 when the direction away from the player lies on the animal's right, otherwise -1.
    const float side = Angle(away, Host().Right()) < 90 ? 1 : -1;
    // The setting counts from 1 and the idle variants from 0, so 3 means variant 2. A setting of 0
    // gives -1, which no variant has, and so turns the special death off.
    const auto specialIdle = static_cast<float>(animal->specialDeathIdleId - 1);

    animator->SetFloat(parameter::dieId, isEndOn ? 0 : side);
    animator->SetBool(parameter::useSpecialDeath,
                      currentState == IDLE && animator->GetFloat(parameter::idleId) == specialIdle);
    animator->SetTrigger(parameter::die);
    // Only the request is made here; CurrentState keeps its old value until OnFrame sees one of
    // the death states.
    onStateSwitched(std::exchange(currentTransitionState, DEATH), DEATH);
}

void AnimalStateSwitcher::Summary() {
    animator->Rebind();
    animator->SetTrigger(parameter::summary);
    animator->SetBool(parameter::inSummary, true);
    // Set directly because ToggleIdleLoop skips the parameter when the flag is already true, as
    // for an animal that was looping its idle before the rebind. The call below still brings the
    // flag in line and stops root motion.
    animator->SetBool(parameter::idleLoop, true);
    ToggleIdleLoop(true);
}

void AnimalStateSwitcher::SetSlopeAngle(float xAngle) {
    // A pitch of 10 degrees gives 0.5. Nothing is clamped here, so 30 gives 1.5.
    if (HasParameters()) animator->SetFloat(parameter::slopeAngle, xAngle / fullSlopeDegrees);
}

}  // namespace vantel
