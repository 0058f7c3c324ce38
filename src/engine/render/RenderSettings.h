#pragma once

#include "engine/base/Fields.h"
#include "engine/math/Color.h"

namespace engine {

/// `Flat` uses the sky colour from all sides.
enum class AmbientMode { Trilight, Flat };
VANTEL_ENUM(AmbientMode, Trilight, Flat);

/// The world's ambient light and its linear fog.
struct RenderSettings {
    static RenderSettings& Current();

    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor{0.55f, 0.6f, 0.68f};
    Color ambientEquatorColor{0.45f, 0.46f, 0.46f};
    Color ambientGroundColor{0.3f, 0.28f, 0.24f};

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f};
    /// In metres from the camera.
    float fogStartDistance = 0;
    float fogEndDistance = 300;
};

enum class ShadowQuality { Disable, HardOnly };
/// The side of the sun's shadow map, in pixels.
enum class ShadowResolution { Low = 1024, High = 2048 };

/// What the player trades between looks and speed.
struct QualitySettings {
    static QualitySettings& Current();

    /// Samples a pixel: 0, 2 or 4.
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::HardOnly;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    /// Above 1, fine levels of detail are kept longer.
    float lodBias = 1;
};

}  // namespace engine
