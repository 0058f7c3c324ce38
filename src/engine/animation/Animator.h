#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatorId.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimatorController;
class StateMachine;

/// Plays a controller on its object and those below it; see docs/animation.md. Disabling it holds everything where it
/// is. Deactivating its object resets states, parameters and animated values, unless it keeps its state.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Starts over with another controller. The objects stay as they are.
    void SetController(std::shared_ptr<AnimatorController> value);

    // Parameters can be set at any time, also while inactive. An unknown name logs an error.

    /// A trigger stays set until a transition takes it.
    void SetTrigger(AnimatorId id);
    void ResetTrigger(AnimatorId id);
    void SetBool(AnimatorId id, bool value);
    void SetInteger(AnimatorId id, int value);
    void SetFloat(AnimatorId id, float value);
    bool GetBool(AnimatorId id) const;
    int GetInteger(AnimatorId id) const;
    float GetFloat(AnimatorId id) const;
    bool HasParameter(AnimatorId id) const;
    int ParameterCount() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool KeepsStateWhenInactive() const { return keepState; }
    void SetKeepsStateWhenInactive(bool value) { keepState = value; }

    /// Advances at once through every transition and event on the way; 0 applies the present pose. Called from one of
    /// this animator's events or behaviours, it takes effect when that returns. Does nothing on an inactive object.
    void Update(float seconds);
    /// Back to the first states, the initial parameters and the values that the objects had before.
    void Rebind();

    /// A state is current from the moment a transition to it starts.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInState(AnimatorId state, int layer = 0) const { return CurrentState(layer).shortNameHash == state.hash; }

    /// -1 when there is no such layer.
    int LayerIndex(AnimatorId name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The first instance of that class in the controller's states.
    template <class T>
    Ref<T> GetBehaviour() const {
        for (StateBehaviour* behaviour : Behaviours()) {
            if (auto* found = dynamic_cast<T*>(behaviour)) return found;
        }
        return {};
    }

    bool AppliesRootMotion() const { return applyRootMotion; }
    void SetAppliesRootMotion(bool value) { applyRootMotion = value; }
    /// Where the latest update's root motion would take the object, in the world.
    Vec3 RootPosition() const { return Host().Position() + rootDelta; }
    /// Moves the object there, if root motion is applied.
    void ApplyRootMotion();

    /// Raised after every update. While anyone listens, moving the object is left to them.
    Event<> onRootMotion;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Validate() override;
    /// Before the scripts, so that their steps find it ready and their disabling finds it reset.
    int ExecutionOrder() const override { return -100; }

    /// Whether this frame's time is to pass.
    virtual bool IsRunning() const { return true; }

private:
    friend class AnimatorRunner;

    /// Null without a controller.
    StateMachine* Machine() const;
    std::vector<StateBehaviour*> Behaviours() const;
    void Fire(const std::string& trigger) { SetTrigger(trigger); }

    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    bool keepState = false;
    bool applyRootMotion = false;

    mutable std::shared_ptr<StateMachine> machine;
    Vec3 rootDelta{0};
    bool listed = false;

    VANTEL_FIELDS(Animator, Component, controller, speed, keepState, applyRootMotion);
    VANTEL_METHODS(Animator, Fire);
};

}  // namespace engine
