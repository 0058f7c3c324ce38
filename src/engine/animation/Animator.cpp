/*
 * Connects the animator component to the state machine that does the actual work. Enabling an
 * animator lists it with a shared runner, which advances the listed ones in the frame's Animation
 * phase. The machine is made from the controller on first use and holds the parameter values, so
 * replacing the controller drops them. Movement of the root comes back from the machine and is
 * either offered to listeners or applied to the object.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/Services.h"

namespace engine {

/// Advances the enabled animators once a frame.
class AnimatorRunner : public Owner {
public:
    AnimatorRunner() { Engine::On(FramePhase::Animation).Add(this, &AnimatorRunner::Step); }

    void Add(Animator& animator) {
        // `listed` prevents a second entry when an animator is disabled and enabled again before
        // the runner has swept its list.
        if (!std::exchange(animator.listed, true)) animators.emplace_back(&animator);
    }

private:
    void Step() {
        // By index: an animator that an event activates gets its first pose in this same frame.
        for (size_t index = 0; index < animators.size(); ++index) {
            Animator* animator = animators[index].Get();
            if (animator == nullptr || !animator->IsActiveAndEnabled() || !animator->IsRunning()) continue;
            if (!animator->controller) continue;
            const float seconds = animator->controller->unscaled ? Time::UnscaledDelta() : Time::Delta();
            // One that cannot run would fail again in every frame.
            if (!Guarded("Animator", [&] { animator->Update(seconds); })) animator->SetEnabled(false);
        }
        // The assignment inside the condition is intended: an animator that is no longer active is
        // unmarked and dropped in one step, so its next `OnEnable` can list it again.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            return !animator || !(animator->listed = animator->IsActiveAndEnabled());
        });
    }

    std::vector<Ref<Animator>> animators;
};

namespace {

using Kind = AnimatorController::Parameter::Kind;

// Gives -1 and logs when there is no controller, no such parameter or one of another kind. `Write`
// and `Read` touch the machine only for a valid index, so a null machine is not dereferenced.
int ParameterIndex(const Animator& animator, AnimatorId id, Kind kind) {
    const auto& controller = animator.Controller();
    const int index = controller ? controller->FindParameter(id) : -1;
    if (index >= 0 && controller->parameters[index].kind == kind) return index;
    Log::Error("The animator of {} has no {} \"{}\"", animator.Host().Path(), ToLower(EnumName(kind)), id.name);
    return -1;
}

void Write(const Animator& animator, StateMachine* machine, AnimatorId id, Kind kind, float value) {
    if (const int index = ParameterIndex(animator, id, kind); index >= 0) machine->SetParameter(index, value);
}

float Read(const Animator& animator, const StateMachine* machine, AnimatorId id, Kind kind) {
    const int index = ParameterIndex(animator, id, kind);
    return index >= 0 ? machine->Parameter(index) : 0;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// Made on demand even from const getters, so parameters can be set before the first update. The
// result is null only without a controller.
StateMachine* Animator::Machine() const {
    if (!machine && controller) machine = std::make_shared<StateMachine>(const_cast<Animator&>(*this), controller);
    return machine.get();
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    if (machine) machine->Interrupt();
    machine.reset();
    controller = std::move(value);
}

void Animator::SetTrigger(AnimatorId id) {
    Write(*this, Machine(), id, Kind::Trigger, 1);
}

void Animator::ResetTrigger(AnimatorId id) {
    Write(*this, Machine(), id, Kind::Trigger, 0);
}

void Animator::SetBool(AnimatorId id, bool value) {
    Write(*this, Machine(), id, Kind::Flag, value ? 1 : 0);
}

void Animator::SetInteger(AnimatorId id, int value) {
    // Parameters travel as floats, which hold whole numbers exactly only up to 16,777,216 in size.
    Write(*this, Machine(), id, Kind::Int, static_cast<float>(value));
}

void Animator::SetFloat(AnimatorId id, float value) {
    Write(*this, Machine(), id, Kind::Float, value);
}

bool Animator::GetBool(AnimatorId id) const {
    return Read(*this, Machine(), id, Kind::Flag) != 0;
}

int Animator::GetInteger(AnimatorId id) const {
    return RoundToInt(Read(*this, Machine(), id, Kind::Int));
}

float Animator::GetFloat(AnimatorId id) const {
    return Read(*this, Machine(), id, Kind::Float);
}

// Ignores the kind: true for a flag's name does not mean that `SetTrigger` will accept it.
bool Animator::HasParameter(AnimatorId id) const {
    return controller && controller->FindParameter(id) >= 0;
}

int Animator::ParameterCount() const {
    return controller ? static_cast<int>(controller->parameters.size()) : 0;
}

void Animator::Update(float seconds) {
    // `Machine()` also creates the machine, which the copy below reads directly from the member.
    if (!Host().IsActiveInHierarchy() || Machine() == nullptr) return;
    const float scaled = seconds * speed;
    // An event may replace the controller under the running machine.
    const std::shared_ptr<StateMachine> running = machine;
    // A negative or non-finite step becomes 0, so a speed of -1 holds the animation still and does
    // not play it backwards.
    const std::optional<Vec3> travelled = running->Advance(scaled > 0 && std::isfinite(scaled) ? scaled : 0);
    if (!travelled) return;

    rootDelta = *travelled == Vec3(0) ? Vec3(0) : TransformVector(Host().LocalToWorld(), *travelled);
    // With a listener the object is not moved here; `rootDelta` stays available until
    // `ApplyRootMotion` clears it or a later update replaces it.
    if (onRootMotion.Count() > 0) {
        onRootMotion.RaiseGuarded("Root motion");
    } else {
        ApplyRootMotion();
    }
}

void Animator::ApplyRootMotion() {
    if (applyRootMotion && rootDelta != Vec3(0)) Host().SetPosition(RootPosition());
    // Cleared even when root motion is switched off, so a second call cannot apply the same
    // movement again.
    rootDelta = Vec3(0);
}

void Animator::Rebind() {
    if (machine) machine->Reset();
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return controller ? Machine()->StateInfo(layer) : AnimatorStateInfo{};
}

int Animator::LayerIndex(AnimatorId name) const {
    return controller ? controller->FindLayer(name.name) : -1;
}

float Animator::LayerWeight(int layer) const {
    return controller ? Machine()->LayerWeight(layer) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (controller) Machine()->SetLayerWeight(layer, weight);
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
    return controller ? Machine()->Behaviours() : std::vector<StateBehaviour*>{};
}

void Animator::OnEnable() {
    Services::Get<AnimatorRunner>().Add(*this);
}

void Animator::OnDisable() {
    // Starts over only when the object itself became inactive. Disabling just the component keeps
    // the state, and an object about to be destroyed is not reset.
    if (!keepState && !Host().IsActiveInHierarchy() && !Host().IsAwaitingDestruction()) Rebind();
}

void Animator::Validate() {
    if (controller) controller->Validate(Host());
}

}  // namespace engine
