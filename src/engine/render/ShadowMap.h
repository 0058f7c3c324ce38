#pragma once

#include <memory>
#include <span>

#include "engine/render/gl/GlDevice.h"

namespace engine {

class Light;

/// What a light sees. Still casters are drawn once into a map of their own; each picture restores from that only the
/// patch where the moving ones were, and draws those again.
class ShadowMap {
public:
    struct Caster {
        std::shared_ptr<Mesh> mesh;
        Mat4 matrix;
    };

    ShadowMap();

    /// From the world into the light's clip space.
    static Mat4 Projection(const Light& light);

    void Update(GlDevice& device, const Light& light, std::span<const Caster> still, std::span<const Caster> moving);
    /// Lets a view's shaders read the map.
    void Publish(ShaderValues& values) const;

    /// The frame of the last update.
    uint64_t frame = 0;

private:
    void DrawCasters(GlDevice& device, std::span<const Caster> casters) const;
    PixelRect PixelsUnder(const Caster& caster) const;

    std::shared_ptr<Material> material;
    std::shared_ptr<RenderTexture> stillMap;
    std::shared_ptr<RenderTexture> map;
    Mat4 projection{0};
    size_t stillDigest = 0;
    /// Where `map` differs from `stillMap`.
    PixelRect overdrawn;
};

}  // namespace engine
