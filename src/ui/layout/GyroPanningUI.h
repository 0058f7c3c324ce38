#pragma once

#include "core/Vantel.h"

namespace vantel {

/// Shifts its object a little as the device is tilted away from how it was held when this was enabled.
class GyroPanningUI : public Component {
    void OnEnable() override;
    void OnFrame() override;
    void Validate() override;

    Quat startingAttitude;
    Vec2 maxOffset{0};
    /// Canvas units a degree.
    float gyroSensitivity = 2;

    VANTEL_FIELDS(GyroPanningUI, Component, maxOffset, gyroSensitivity);
};

}  // namespace vantel
