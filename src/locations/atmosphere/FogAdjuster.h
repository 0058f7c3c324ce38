#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "locations/HuntView.h"

namespace vantel {

/// The fog in one direction.
class FogAdjustPoint : public Component {
public:
    /// The yaw, in (-180, 180].
    float angle = 0;
    Color color = Color::Black();
    /// In metres.
    float start = 0;
    float end = 0;

    VANTEL_FIELDS(FogAdjustPoint, Component, angle, color, start, end);
};

/// On an object that turns with the camera: blends the fog between the keys on either side of where it faces.
class FogAdjuster : public Component {
    void OnCreate() override;
    void OnLateFrame() override;
    void OnCameraStateChanged(ECameraState state);

    /// In ascending order of their angles.
    std::vector<Ref<FogAdjustPoint>> fogAdjustPoints;
    Ref<SceneObject> pointsContainer;
    // The fixed fog of the summary view.
    bool summaryFogEnabled = false;
    Color color = Color::Black();
    float start = 0;
    float end = 0;

    bool inSummary = false;

    VANTEL_FIELDS(FogAdjuster, Component, fogAdjustPoints, pointsContainer, summaryFogEnabled, color, start, end);
};

}  // namespace vantel
