#pragma once

#include <memory>
#include <optional>

#include "core/Vantel.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace vantel {

/// The faces of a cubemap, as flags.
enum class Face {
    POSITIVE_X = 1,
    NEGATIVE_X = 2,
    POSITIVE_Y = 4,
    NEGATIVE_Y = 8,
    POSITIVE_Z = 16,
    NEGATIVE_Z = 32,
    ALL = 63
};
VANTEL_ENUM(Face, POSITIVE_X, NEGATIVE_X, POSITIVE_Y, NEGATIVE_Y, POSITIVE_Z, NEGATIVE_Z, ALL);

/// Renders a cubemap through a camera made for the purpose.
struct RenderCubemapUtility {
    struct Settings {
        /// With the clear mode and the clip planes of that camera.
        static Settings Like(const Camera& camera, LayerMask layers, Color background);

        ClearFlags clearFlags = ClearFlags::SolidColor;
        LayerMask cullingMask;
        Color clearColor;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000;
    };

    struct BlurSettings {
        int downsample = 1;
        int blurIterations = 1;
        float blurSize = 3;
    };

    static void RenderCubemap(const std::shared_ptr<Cubemap>& cubemap, Vec3 position, const Settings& settings,
                              Face faceMask, std::optional<BlurSettings> blurSettings = {});
};

}  // namespace vantel
