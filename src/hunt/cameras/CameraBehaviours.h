#pragma once

#include "core/Vantel.h"
#include "engine/math/Curve.h"

namespace vantel {

class PlayerPositioner;

/// Decides where the rig looks, for as long as it is the rig's current behaviour.
class CameraBehaviour {
public:
    explicit CameraBehaviour(PlayerPositioner& rig) : playerPositioner(rig) {}
    virtual ~CameraBehaviour() = default;

    virtual void OnBecomeCurrent() {}
    virtual void OnStopCurrent() {}
    virtual bool IsFinished() const { return false; }
    /// In the world.
    virtual Quat GetRotation() = 0;

    Ref<SceneObject> target;

protected:
    Quat TowardsTarget() const;

    PlayerPositioner& playerPositioner;
};

/// Keeps looking at its target.
class PointFollower final : public CameraBehaviour {
public:
    using CameraBehaviour::CameraBehaviour;

    void Setup(Ref<SceneObject> followed) { target = followed; }
    Quat GetRotation() override { return TowardsTarget(); }
};

/// Turns to its target along a curve, in unscaled time, and takes the location's lens shift out on the way.
class PointTargetter final : public CameraBehaviour {
public:
    using CameraBehaviour::CameraBehaviour;

    /// `whenTargetted` runs whenever the turn ends, finished or not, unless the target is gone.
    void Setup(Ref<SceneObject> wanted, Curve turnCurve, float aimingShare, Callback<> whenAimingStarts,
               Callback<> whenTargetted);

    void OnBecomeCurrent() override;
    void OnStopCurrent() override;
    bool IsFinished() const override { return currentTime >= curve.EndTime(); }
    Quat GetRotation() override;

private:
    Vec3 startRotation{0};
    float currentTime = 0;
    Vec2 initialLensShift{0};
    Curve curve;
    float startAimingPercentage = 0;
    Callback<> onStartAiming;
    Callback<> onTargetted;
};

}  // namespace vantel
