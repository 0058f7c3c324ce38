/*
 * Drives the layers of a controller for one animator. Each run repeats the same round: take
 * transitions, find the nearest stop of any layer, move every layer there, write the combined
 * pose, make the calls due, and test transitions again, until no time is left and nothing changes.
 * Parameters and triggers are shared by all layers. Behaviours, called methods and property writes
 * run outside code that can come back into this object, so the interrupted flag is tested after
 * such steps, and a nested Advance only adds time for the running one.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {
namespace {

using Kind = AnimatorController::Parameter::Kind;

/// More stops than this without any time passing can only be states that hand over in a circle.
constexpr int mostStopsAtOnce = 200;

AnimatorStateInfo InfoOf(const AnimatorController::State& state, float length, float normalizedTime) {
    return {state.name, AnimatorId::Hash(state.name), length, normalizedTime};
}

}  // namespace

// The layers, visits and behaviours hold plain pointers into the controller, which the shared
// pointer keeps alive. It is declared before the layers, so it is already set when they are sized.
StateMachine::StateMachine(Animator& owner, std::shared_ptr<const AnimatorController> played)
    : animator(owner), controller(std::move(played)), layers(controller->layers.size()) {
    for (size_t index = 0; index < layers.size(); ++index) {
        layers[index].data = &controller->layers[index];
        for (const State& state : controller->layers[index].states) {
            for (const DataNode& element : state.behaviours) {
                behaviours.emplace_back(&state, StateBehaviours::Find(element.name)(element));
            }
        }
    }
    Reset();
}

void StateMachine::SetParameter(int index, float value) {
    // Each setting gets the next number, so two triggers set one after the other get 1 and 2 and
    // the first is served first. Setting a trigger to 0 withdraws it.
    if (controller->parameters[index].kind == Kind::Trigger) triggerOrder[index] = value != 0 ? ++triggersSet : 0;
    if (std::exchange(parameters[index], value) != value) asleep = false;
}

void StateMachine::SetLayerWeight(int layer, float weight) {
    layers.at(layer).weight = Clamp01(weight);
    asleep = false;
}

AnimatorStateInfo StateMachine::StateInfo(int layer) const {
    const LayerRun& run = layers.at(layer);
    // Before the start no state has been entered, so the state that will come first is described
    // at time 0.
    if (!started) return InfoOf(run.data->states.front(), run.data->states.front().motions.front().clip.length, 0);
    return InfoOf(*run.current.Visited(), run.current.Length(), run.current.NormalizedTime());
}

std::vector<StateBehaviour*> StateMachine::Behaviours() const {
    std::vector<StateBehaviour*> all;
    all.reserve(behaviours.size());
    for (const auto& [state, behaviour] : behaviours) all.push_back(behaviour.get());
    return all;
}

// Visits are left as they are, since code further up the stack may still be using them; clearing
// started makes the next Advance rebuild them. The interrupted flag stays set until then and ends
// a run in progress.
void StateMachine::Reset() {
    parameters.clear();
    for (const auto& parameter : controller->parameters) parameters.push_back(parameter.initial);
    triggerOrder.assign(parameters.size(), 0);
    for (LayerRun& layer : layers) layer.weight = layer.data->weight;
    started = false;
    asleep = false;
    pendingSeconds = 0;
    interrupted = true;
    // Only properties that were written get their rest value back, so an object the layers never
    // touched keeps what other code gave it.
    for (BoundProperty& property : properties) {
        // Restoring the object's own switch would undo the deactivation that causes the reset.
        if (std::exchange(property.written, false) && !property.target.IsActiveFlagOf(animator.Host())) {
            property.target.Write(property.rest);
        }
    }
}

void StateMachine::Start() {
    if (properties.empty()) {
        std::vector<BoundProperty> found;
        // Built aside and moved in when complete: if binding throws, properties stays empty and
        // the next start tries again.
        for (const PropertyPath& path : controller->properties) found.push_back({{animator.Host(), path}});
        properties = std::move(found);
    }
    // Read anew at every start, because the objects may have been changed between a reset and now.
    for (BoundProperty& property : properties) property.rest = property.target.Read();
    for (LayerRun& layer : layers) {
        layer.current = {};
        layer.settling.Clear(properties.size());
        layer.output.Clear(properties.size());
        layer.armed.assign(layer.data->anyState.size(), true);
        Enter(layer, layer.data->states.front(), 0);
        // The first state has been entered; conditions that lead to it need not do so again.
        for (size_t index = 0; index < layer.armed.size(); ++index) {
            const Transition& transition = layer.data->anyState[index];
            layer.armed[index] = transition.to != 0 || !Holds(transition);
        }
    }
    // Set before the hooks run, so that StateInfo reports the entered states, and so that a reset
    // made by a hook is not overwritten. All layers are entered by then.
    started = true;
    for (const LayerRun& layer : layers) Notify(layer, &StateBehaviour::OnStateEnter);
}

std::optional<Vec3> StateMachine::Advance(float seconds) {
    if (advancing) {
        pendingSeconds += seconds;
        return std::nullopt;
    }
    // A step of 0 seconds goes on even while asleep, which forces the pose to be applied again.
    if (asleep && seconds > 0) return Vec3(0);

    // Serves as a scope guard: the flag is cleared on every way out, including an exception.
    // Otherwise all later calls would count as nested.
    const std::unique_ptr<bool, void (*)(bool*)> whileAdvancing(&advancing, [](bool* flag) { *flag = false; });
    advancing = true;
    interrupted = false;
    pendingSeconds = seconds;
    if (!started) Start();
    return Run();
}

Vec3 StateMachine::Run() {
    // Being disabled ends the run only if the animator was enabled when it began, so one that is
    // advanced by hand while disabled still plays.
    const bool wasEnabled = animator.IsEnabled();
    const auto mustStop = [&] {
        return interrupted || !animator.Host().IsActiveInHierarchy() || (wasEnabled && !animator.IsEnabled());
    };
    Vec3 travelled(0);
    for (int stopsAtOnce = 0; !mustStop(); ++stopsAtOnce) {
        if (stopsAtOnce > mostStopsAtOnce) {
            throw std::runtime_error("the states of " + animator.Host().Path() + " hand over in a circle");
        }
        bool changed = false;
        // The test stands before the old value of changed, so every layer gets its turn; the other
        // way round, the first change would skip the rest.
        for (LayerRun& layer : layers) changed = (!mustStop() && TakeTransition(layer)) || changed;
        if (changed) continue;

        // All layers move by the same step, the shortest any of them allows. With 0.5 pending and
        // stops in 0.2 and 0.4 seconds, 0.2 is played and 0.3 stays for the next rounds.
        float step = pendingSeconds;
        for (LayerRun& layer : layers) {
            // A loop wraps only here, a round after reaching its end, so the end pose has been
            // applied and the calls there made. Parameters follow afterwards, as they can change
            // the length and the leading clip.
            layer.current.Wrap();
            layer.current.FollowParameters(parameters);
            step = std::min(step, layer.current.SecondsToNextStop());
        }
        pendingSeconds -= step;
        // Only rounds without any time count towards the limit, so a long step with many stops
        // never reaches it.
        if (step > 0) stopsAtOnce = 0;
        for (LayerRun& layer : layers) {
            const Vec3 motion = AdvanceLayer(layer, step);
            // The root follows the first layer alone.
            if (&layer == &layers.front()) travelled += motion;
        }
        // Comes before the calls, so that the called methods find the objects in the pose of that
        // moment.
        Apply();

        for (LayerRun& layer : layers) {
            while (!mustStop() && MakeDueCall(layer)) changed = true;
        }
        // The calls may have set parameters, so transitions are tested again before the run can
        // end.
        for (LayerRun& layer : layers) changed = (!mustStop() && TakeTransition(layer)) || changed;
        if (!changed && pendingSeconds <= 0) {
            asleep = !mustStop() && IsAtRest();
            break;
        }
    }
    return travelled;
}

bool StateMachine::IsAtRest() const {
    // A clip that has ended is not enough: an unfinished fade still changes the pose.
    return std::ranges::all_of(layers,
                               [](const LayerRun& layer) { return layer.current.IsStill() && layer.Fade() == 1; });
}

bool StateMachine::Holds(const Transition& transition) const {
    // A transition without conditions holds at once and depends on its time alone.
    return std::ranges::all_of(transition.conditions, [&](const AnimatorController::Condition& condition) {
        using enum AnimatorController::Condition::Test;
        const float value = parameters[condition.parameter];
        switch (condition.test) {
            case Equal: return value == condition.value;
            case Less: return value < condition.value;
            case Greater: return value > condition.value;
            case Unequal: break;
        }
        return value != condition.value;
    });
}

// A transition that needs triggers 3 and 7 ranks as 7, the moment it became possible. One that
// needs no set trigger ranks as 0 and goes first.
uint32_t StateMachine::LatestTrigger(const Transition& transition) const {
    uint32_t latest = 0;
    for (const auto& condition : transition.conditions) latest = std::max(latest, triggerOrder[condition.parameter]);
    return latest;
}

bool StateMachine::TakeTransition(LayerRun& layer) {
    // Triggers are served in the order they were set, after what needs none; otherwise the order of writing decides.
    const Transition* chosen = nullptr;
    const auto consider = [&](const Transition& transition) {
        // The strict comparison keeps the earlier candidate on a tie, so any-state transitions win
        // over the state's own.
        if (chosen == nullptr || LatestTrigger(transition) < LatestTrigger(*chosen)) chosen = &transition;
    };
    const auto& anyState = layer.data->anyState;
    for (size_t index = 0; index < anyState.size(); ++index) {
        if (!Holds(anyState[index])) {
            // Without arming, an any-state transition whose condition stays true would enter its
            // state again in each round. It must be seen false once before it can be taken again;
            // a newly set trigger counts without that.
            layer.armed[index] = true;
        } else if (layer.armed[index] || LatestTrigger(anyState[index]) > 0) {
            consider(anyState[index]);
        }
    }
    for (const Transition& transition : layer.current.Visited()->transitions) {
        // A state is left at its end only after the calls there.
        const bool isDue =
            transition.after == 0 || (layer.current.HasPlayed(transition.after) && !layer.current.HasDueCall());
        // With after at 0 the transition can be taken at any time, even while calls are waiting.
        if (isDue && Holds(transition)) consider(transition);
    }
    if (chosen == nullptr) return false;

    for (size_t index = 0; index < anyState.size(); ++index) {
        if (chosen == &anyState[index]) layer.armed[index] = false;
    }
    // Uses up the triggers, for the layers after this one too; other parameters have order 0 and
    // keep their value. This comes before the hooks, so that a trigger set by a hook survives.
    for (const auto& condition : chosen->conditions) {
        if (std::exchange(triggerOrder[condition.parameter], 0) > 0) parameters[condition.parameter] = 0;
    }
    Notify(layer, &StateBehaviour::OnStateExit);
    // The exit hook may have reset the machine, in which case no state may be entered.
    if (interrupted) return true;
    Enter(layer, layer.data->states[chosen->to], chosen->fadeSeconds);
    Notify(layer, &StateBehaviour::OnStateEnter);
    return true;
}

void StateMachine::Enter(LayerRun& layer, const State& state, float fadeSeconds) {
    const bool isFirst = layer.current.Visited() == nullptr;
    // The state that is left may have been entered in this same step, and its values not been applied yet.
    if (!isFirst) Evaluate(layer);
    // Entry values go from visit to visit, so that walking through the states allocates nothing.
    std::vector<Vec4> entry = std::exchange(layer.spareEntry, {});
    entry.clear();
    for (int index = 0; index < std::ssize(properties); ++index) {
        const BoundProperty& property = properties[index];
        // The new visit starts from what the layer last gave. Properties it did not drive start
        // from the object's present value, or from no change if the layer is additive.
        entry.push_back(layer.output.Has(index) ? layer.output[index]
                        : layer.data->additive  ? Playback::Neutral(property)
                                                : property.target.Read());
    }
    // Must run while current is still the visit that is being left, as its end values are taken
    // from it.
    if (!isFirst) Settle(layer, state);

    Retire(layer);
    // Tested while the old fade times are still in place. A visit that had fully faded in goes on
    // playing as it fades out; one cut short is dropped, and the fade then starts from the entry
    // values, which hold the mixed pose.
    if (!isFirst && fadeSeconds > 0 && layer.Fade() == 1) {
        layer.previous = std::move(layer.current);
    } else if (layer.spareEntry.capacity() == 0) {
        layer.spareEntry = layer.current.TakeEntryValues();
    }
    layer.current = Playback(state, std::move(entry), layer.data->additive);
    layer.current.FollowParameters(parameters);
    layer.fadeSeconds = fadeSeconds;
    layer.fadedSeconds = 0;
}

void StateMachine::Retire(LayerRun& layer) {
    if (!layer.previous) return;
    if (layer.spareEntry.capacity() == 0) layer.spareEntry = layer.previous->TakeEntryValues();
    layer.previous.reset();
}

void StateMachine::Settle(LayerRun& layer, const State& next) {
    const auto restOf = [&](int index) {
        return layer.data->additive ? Playback::Neutral(properties[index]) : properties[index].rest;
    };
    const State& left = *layer.current.Visited();
    // A state with an end leaves its last values behind. One that loops, is scrubbed or is
    // additive has no final pose, so its properties go back to rest.
    const bool hasNoEnd = left.loop || left.scrub >= 0 || layer.data->additive;
    layer.current.SampleAt(1, scratch, properties);
    for (const int index : scratch.Properties()) layer.settling.Set(index, hasNoEnd ? restOf(index) : scratch[index]);
    // Restoring covers every property that any state of this layer drives, not just those of the
    // state that is left.
    if (!next.restore) return;
    for (const State& state : layer.data->states) {
        for (const AnimatorController::Motion& motion : state.motions) {
            for (const AnimationTrack& track : motion.clip.tracks)
                layer.settling.Set(track.property, restOf(track.property));
        }
    }
}

void StateMachine::Notify(const LayerRun& layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
    const Playback& visit = layer.current;
    for (const auto& attached : behaviours) {
        // Tested for each behaviour, because one hook may reset the machine and the remaining ones
        // must not run then.
        if (attached.first != visit.Visited() || interrupted) continue;
        Guarded("State behaviour", [&] {
            (*attached.second.*hook)(animator, InfoOf(*attached.first, visit.Length(), visit.NormalizedTime()));
        });
    }
}

Vec3 StateMachine::AdvanceLayer(LayerRun& layer, float seconds) {
    // The cap makes the fade end at exactly 1, which retires the old visit. After 0.1 of 0.4
    // seconds the share is 0.25, and root motion is mixed by the same share.
    layer.fadedSeconds = std::min(layer.fadedSeconds + seconds, layer.fadeSeconds);
    if (layer.Fade() == 1) Retire(layer);
    const Vec3 fadingOut = layer.previous ? layer.previous->Coast(seconds) : Vec3(0);
    return Lerp(fadingOut, layer.current.Advance(seconds), layer.Fade());
}

void StateMachine::Evaluate(LayerRun& layer) {
    Pose& output = layer.output;
    layer.current.Sample(output, properties);
    for (const int index : layer.settling.Properties()) {
        // Only fills gaps: what the current state drives wins over what earlier states left.
        if (!output.Has(index)) output.Set(index, layer.settling[index]);
    }
    const float fade = layer.Fade();
    if (fade == 1) return;

    if (layer.previous) layer.previous->Sample(scratch, properties);
    for (const int index : output.Properties()) {
        const AnimatedProperty& target = properties[index].target;
        // Discrete properties take the new state's value from the start of the fade.
        if (target.IsDiscrete()) continue;
        // Properties that the old visit does not drive, or all of them when there is none, fade
        // from their value at entry. The test for a previous visit comes first because scratch
        // otherwise holds leftovers of other work.
        const Vec4 from = layer.previous && scratch.Has(index) ? scratch[index] : layer.current.EntryValue(index);
        output.Set(index, BlendTrackValues(from, output[index], fade, target.IsRotation()));
    }
}

void StateMachine::Apply() {
    result.Clear(properties.size());
    for (LayerRun& layer : layers) {
        Evaluate(layer);
        // Once the fade is over, this pass writes the settled values for the last time; afterwards
        // the objects keep them and other code may change them.
        if (layer.Fade() == 1) layer.settling.Clear(properties.size());
        for (const int index : layer.output.Properties()) {
            const BoundProperty& property = properties[index];
            const bool isRotation = property.target.IsRotation();
            // Each layer builds on the result of those before it, and the first on the rest value.
            // Over a value of 10, an additive change of 2 gives 12 before the layer's weight is
            // applied.
            const Vec4 below = result.Has(index) ? result[index] : property.rest;
            Vec4 value = layer.output[index];
            if (layer.data->additive) {
                value = isRotation ? AsTrackValue(AsRotation(below) * AsRotation(value)) : below + value;
            }
            const float weight = property.target.IsDiscrete() ? Round(layer.weight) : layer.weight;
            result.Set(index, BlendTrackValues(below, value, weight, isRotation));
        }
    }
    for (const int index : result.Properties()) {
        // Switching an object runs its components, and they may reset this animator.
        if (interrupted) return;
        // Marked before the write, because the write itself may cause a reset, which must then
        // restore this property too.
        properties[index].written = true;
        properties[index].target.Write(result[index]);
    }
}

bool StateMachine::MakeDueCall(LayerRun& layer) {
    const AnimationCall* call = layer.current.TakeDueCall();
    if (call == nullptr) return false;
    const Ref<SceneObject> object = FindAnimatedObject(animator.Host(), call->object);
    // Still true when the object is not found: the call is used up, and the caller goes on to the
    // next one due.
    if (!object) return true;
    // Every component that has the method receives the call, not just the first.
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (const MethodInfo* method = component ? component->FindMethod(call->method) : nullptr) {
            Guarded(call->method, [&] { method->call(*component, call->argument); });
        }
    }
    return true;
}

}  // namespace engine
