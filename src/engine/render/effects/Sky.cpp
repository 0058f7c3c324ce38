/*
 * Draws the sky on a dome mesh that is built at the first request and then kept. While enabled,
 * each sky is counted in the `RenderWorld`, and its cloud quality reaches the shader as a material
 * keyword.
 */
#include "engine/render/effects/Sky.h"

#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

/// Seen from inside. The colours are worked out at the vertices, so the rings lie closest where they change fastest.
MeshData Dome() {
    constexpr std::array elevations{-90.f, -12.f, 0.f,  2.f,  4.f,  7.f,  10.f, 14.f,
                                    18.f,  23.f,  29.f, 36.f, 45.f, 57.f, 72.f, 90.f};
    constexpr uint32_t segments = 48;
    MeshData mesh;
    for (const float elevation : elevations) {
        for (uint32_t segment = 0; segment < segments; ++segment) {
            mesh.vertices.push_back({.position = FromEuler(-elevation, 360.f * segment / segments, 0) * axis::forward});
        }
    }
    // Joins each ring to the one above, so the last ring starts no quads. `next` wraps within its
    // ring: after 47 comes 0, and after 95 comes 48.
    for (uint32_t low = 0; low + segments < mesh.vertices.size(); ++low) {
        const uint32_t next = low - low % segments + (low + 1) % segments;
        mesh.indices.insert(mesh.indices.end(), {low, low + segments, next + segments, low, next + segments, next});
    }
    return mesh;
}

}  // namespace

Sky::Sky() {
    shadows = ShadowCasting::Off;
    // The bounds are empty, and the dome surrounds the camera anyway.
    frustumCulled = false;
}

void Sky::SetCloudQuality(CloudQuality quality) {
    cloudQuality = quality;
    // Without a material the choice is only stored; `OnEnable` applies it again.
    if (const auto material = OwnMaterial()) material->SetKeyword("CLOUDS_HIGH", quality == CloudQuality::High);
}

void Sky::OnEnable() {
    Renderer::OnEnable();
    SetCloudQuality(cloudQuality);
    ++RenderWorld::Get().liveSkies;
}

void Sky::OnDisable() {
    Renderer::OnDisable();
    --RenderWorld::Get().liveSkies;
}

std::shared_ptr<Mesh> Sky::MeshFor(const Camera&) {
    if (!dome) dome = std::make_shared<Mesh>(Dome());
    return dome;
}

}  // namespace engine
