#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Lets the camera on its object show lens flares.
class FlareLayer : public Component {
    VANTEL_FIELDS(FlareLayer, Component);
};

/// One spot of a flare.
struct FlareElement {
    /// 0 is on the sun, 1 in the middle of the picture, 2 opposite the sun.
    float position = 0;
    /// In picture heights.
    float size = 0.1f;
    Color color;

    VANTEL_RECORD(FlareElement, position, size, color);
};

/// The sun's reflections in the lens, for cameras with an enabled `FlareLayer`. Its shader lines the spots up.
class LensFlare : public Renderer {
public:
    LensFlare();

    Bounds LocalBounds() const override { return {}; }

private:
    bool IsMeantFor(const Camera& camera) const override;
    std::shared_ptr<Mesh> MeshFor(const Camera&) override;

    std::vector<FlareElement> elements;
    std::shared_ptr<Mesh> spots;

    VANTEL_FIELDS(LensFlare, Renderer, elements);
};

}  // namespace engine
