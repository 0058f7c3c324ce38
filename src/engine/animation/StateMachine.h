#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

/// A controller at work for one animator. Time moves from stop to stop (an event, a timed transition, the end of a
/// clip), and the pose is applied at each, so that a long step has the same effects as many short ones.
class StateMachine {
public:
    StateMachine(Animator& owner, std::shared_ptr<const AnimatorController> played);

    float Parameter(int index) const { return parameters[index]; }
    void SetParameter(int index, float value);
    float LayerWeight(int layer) const { return layers.at(layer).weight; }
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo StateInfo(int layer) const;
    std::vector<StateBehaviour*> Behaviours() const;

    /// Gives the root's motion in the animator's space. Called from within itself, it only adds the time to the
    /// running call and gives nothing.
    std::optional<Vec3> Advance(float seconds);
    /// Makes a running `Advance` return as soon as it can.
    void Interrupt() { interrupted = true; }
    void Reset();

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct LayerRun {
        const AnimatorController::Layer* data = nullptr;
        float weight = 1;
        Playback current;
        /// The state that is fading out, unless it was itself cut short while fading in.
        std::optional<Playback> previous;
        float fadeSeconds = 0;
        float fadedSeconds = 0;
        /// Where the values go that earlier states drove and the current one does not.
        Pose settling;
        /// What the layer gave last.
        Pose output;
        /// For each any-state transition: its conditions have been false since it was last taken.
        std::vector<bool> armed;
        /// Room for the entry values of the next visit, taken from one that ended.
        std::vector<Vec4> spareEntry;

        float Fade() const { return fadedSeconds < fadeSeconds ? fadedSeconds / fadeSeconds : 1; }
    };

    void Start();
    Vec3 Run();
    bool IsAtRest() const;

    bool Holds(const Transition& transition) const;
    uint32_t LatestTrigger(const Transition& transition) const;
    bool TakeTransition(LayerRun& layer);
    void Enter(LayerRun& layer, const State& state, float fadeSeconds);
    /// Ends the visit that is fading out.
    static void Retire(LayerRun& layer);
    void Settle(LayerRun& layer, const State& next);
    void Notify(const LayerRun& layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));

    Vec3 AdvanceLayer(LayerRun& layer, float seconds);
    void Evaluate(LayerRun& layer);
    void Apply();
    bool MakeDueCall(LayerRun& layer);

    Animator& animator;
    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> parameters;
    /// When each trigger was set, counted in triggers.
    std::vector<uint32_t> triggerOrder;
    uint32_t triggersSet = 0;
    std::vector<LayerRun> layers;
    std::vector<BoundProperty> properties;
    std::vector<std::pair<const State*, std::unique_ptr<StateBehaviour>>> behaviours;
    Pose scratch;
    Pose result;

    float pendingSeconds = 0;
    bool started = false;
    bool advancing = false;
    bool interrupted = false;
    /// Nothing can change until a parameter does.
    bool asleep = false;
};

}  // namespace engine
