/*
 * Turns the device's turn since enabling into a clamped shift of the object, measured in each
 * frame against the one stored attitude.
 */
#include "ui/layout/GyroPanningUI.h"

#include "engine/input/Input.h"

namespace vantel {

void GyroPanningUI::OnEnable() {
    startingAttitude = Input::GyroAttitude();
}

void GyroPanningUI::OnFrame() {
    const Quat turn = glm::inverse(startingAttitude) * Input::GyroAttitude();
    // The device's frame is right-handed.
    const Vec3 angles = ToEuler(Quat(-turn.w, turn.x, turn.y, -turn.z));
    const float pitch = DeltaAngle(0, angles.x);
    const float yaw = DeltaAngle(0, angles.y);
    // Scaling the pitch by y/x lets both axes reach their limits at the same angle: with (100, 50)
    // and a sensitivity of 2, at 50 degrees.
    const Vec2 offset = Vec2(-yaw, pitch * maxOffset.y / maxOffset.x) * gyroSensitivity;
    Host().SetLocalPosition(
        {Clamp(offset.x, -maxOffset.x, maxOffset.x), Clamp(offset.y, -maxOffset.y, maxOffset.y), 0});
}

void GyroPanningUI::Validate() {
    if (maxOffset.x == 0) throw std::invalid_argument("maxOffset needs an x other than 0");
}

}  // namespace vantel
