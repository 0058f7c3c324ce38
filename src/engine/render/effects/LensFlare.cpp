/*
 * Turns the flare elements into a single mesh, one quad each, at the first request, and reuses it
 * from then on, whichever camera asks.
 */
#include "engine/render/effects/LensFlare.h"

#include "engine/render/Camera.h"

namespace engine {

LensFlare::LensFlare() {
    shadows = ShadowCasting::Off;
    // `LocalBounds` is empty, so it cannot tell whether the spots are in view.
    frustumCulled = false;
}

bool LensFlare::IsMeantFor(const Camera& camera) const {
    const auto layer = camera.GetComponent<FlareLayer>();
    return layer && layer->IsEnabled();
}

std::shared_ptr<Mesh> LensFlare::MeshFor(const Camera&) {
    if (spots) return spots;
    MeshData mesh;
    for (const FlareElement& element : elements) {
        const auto corner = [&](float x, float y) {
            // z carries the place along the flare, not a depth. A size of 0.1 puts the corners at
            // -0.1 and 0.1.
            return Vertex{.position = Vec3(x * element.size, y * element.size, element.position),
                          .color = Rgba::From(element.color),
                          .uv = {x, y}};
        };
        mesh.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    spots = std::make_shared<Mesh>(std::move(mesh));
    return spots;
}

}  // namespace engine
