#pragma once

#include <memory>

#include "engine/base/Fields.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

/// `SgxGaussian` works out its sample places at the vertices, which old tile-based processors are faster at.
enum class BlurMode { StandardGaussian, SgxGaussian };
VANTEL_ENUM(BlurMode, StandardGaussian, SgxGaussian);

/// The settings of a blur.
struct BlurPostProcess {
    BlurMode mode = BlurMode::StandardGaussian;
    /// How many times the picture is halved first.
    int downsample = 1;
    int blurIterations = 1;
    float blurSize = 3;

    VANTEL_RECORD(BlurPostProcess, mode, downsample, blurIterations, blurSize);
};

/// A separable Gaussian blur on a smaller copy of a picture.
class BlurEffect {
public:
    /// The small, blurred copy, as a temporary target. Without `passes`, the engine's own shader does the work.
    static std::shared_ptr<RenderTexture> Blurred(Texture& source, const BlurPostProcess& settings,
                                                  const Material* passes = nullptr);
    /// Stretches that copy over `destination`, or over the screen.
    static void Render(Texture& source, RenderTexture* destination, const BlurPostProcess& settings);
};

}  // namespace engine
