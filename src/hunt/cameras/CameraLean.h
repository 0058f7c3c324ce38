#pragma once

#include <optional>

#include "locations/Location.h"

namespace vantel {

class PlayerPositioner;

/// The look-around: the player turns the view within limits, by swiping or by turning the device.
class CameraLean : public Component {
public:
    /// The gyroscope's right-handed attitude in the scene's left-handed space.
    static Quat GyroToScene(Quat attitude) { return {-attitude.w, attitude.x, attitude.y, -attitude.z}; }
    /// Whether the window on top lets the player look around.
    static bool IsCurrentWindowEligable();

    /// Each frame the lean shrinks by this factor; 0 switches the look-around off.
    float Damping() const { return damping; }
    void SetDamping(float value);

    void ResetPosition();
    void Activate(const LookAroundSettings& settings);
    /// Takes the view over from the rig.
    void AlignWithPositioner(PlayerPositioner& positioner);
    /// Hands the view over to the rig.
    void StartDamping(PlayerPositioner& positioner);
    /// Lowers the damping from 1 to 0.
    Routine StartDampingCo(float dampingTime);

private:
    void OnCreate() override;
    void OnEnable() override { ResetPosition(); }
    void OnFrame() override;

    std::optional<LookAroundSettings> currentSettings;
    float damping = 1;
    Quat previousGyro;
    Quat previousRotation;

    VANTEL_FIELDS(CameraLean, Component);
};

}  // namespace vantel
