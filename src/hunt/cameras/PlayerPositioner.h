#pragma once

#include "hunt/cameras/CameraBehaviours.h"

namespace vantel {

/// The camera rig: it stands where the player does, turns to the animal and keeps it in view, a little off centre.
/// It sets its rotation anew in every frame, so the shakers on its object sway the view without adding up.
class PlayerPositioner : public Component {
public:
    // These three also clear the aim offset.
    void SetDefaultPosition();
    void SetPositionAndRotation(const SceneObject& target);
    void ResetRotation() { Hold(Quat()); }

    void TransitionToAnimal(Ref<SceneObject> target, Callback<> startAiming, Callback<> onAnimalTargetted);
    void TransitionToNextAnimal(Ref<SceneObject> target, Callback<> startAiming, Callback<> onAnimalTargetted);
    /// Until told otherwise, or until the target is destroyed.
    void FollowPoint(Ref<SceneObject> target);
    /// Eases in an aim offset of a random direction and of that many degrees.
    void SetOffset(float minOffset, float maxOffset, float time);
    void StopCurrentBehaviour();
    /// Takes the view back from a minigame that turned the rig itself.
    void ResetAfterFollow();

    void StoreRotation() { storedRotation = Host().Rotation(); }
    void RestoreRotation();

    /// The rotation that is held while there is no behaviour.
    Quat PreviousRotation() const { return previousRotation; }
    void SetPreviousRotation(Quat value) { previousRotation = value; }

private:
    /// After the minigames and displays, which must see the view as it was drawn, sway included.
    int ExecutionOrder() const override { return 100; }
    void OnEnable() override { previousRotation = Quat(); }
    void OnDisable() override;
    void OnFrame() override;

    void ChangeBehaviour(CameraBehaviour* behaviour);
    void Hold(Quat rotation);
    void ClearOffset();
    Routine EaseOffsetIn(Quat wanted, float time);

    PointTargetter pointTargetter{*this};
    PointFollower pointFollower{*this};
    CameraBehaviour* currentBehaviour = nullptr;
    Quat previousRotation;
    Quat offset;
    RoutineHandle offsetCo;
    Quat storedRotation;

    VANTEL_FIELDS(PlayerPositioner, Component);
};

}  // namespace vantel
