/*
 * Draws the depth that a light sees, in two layers. Still casters go into `stillMap`, which is
 * redrawn only when a digest of its inputs changes; `map`, the one that shaders read, gets the
 * still depth copied back and the moving casters drawn on top. `Update` has to come before
 * `Publish`, which uses the map and projection that it leaves.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>

#include <boost/container_hash/hash.hpp>

#include "engine/assets/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

void Digest(size_t& digest, const Mat4& matrix) {
    boost::hash_range(digest, &matrix[0][0], &matrix[0][0] + 16);
}

}  // namespace

ShadowMap::ShadowMap() : material(Resources::Require<Material>("ShadowCaster")) {}

Mat4 ShadowMap::Projection(const Light& light) {
    // The view only rotates. The light's position enters through the centre of the box, which is
    // then measured along the light's own axes.
    const Mat4 view = glm::mat4_cast(glm::inverse(light.Host().Rotation()));
    const Bounds box = Bounds::FromCenter(light.Host().Position(), light.shadowArea).Transformed(view);
    // Things between the sun and the area throw shadows into it.
    const float nearest = box.min.z - box.Size().z / 2;
    // With a box from -10 to 10 in z, `nearest` is -20, so casters up to 10 units before the area
    // are still drawn.
    return glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, nearest, box.max.z) * view;
}

void ShadowMap::Update(GlDevice& device, const Light& light, std::span<const Caster> still,
                       std::span<const Caster> moving) {
    const int setting = static_cast<int>(QualitySettings::Current().shadowResolution);
    // A light can lower the resolution but not raise it: 4096 under a setting of 2048 gives 2048,
    // and 0 takes the setting.
    const int side = light.shadowMapSide > 0 ? std::min(light.shadowMapSide, setting) : setting;
    if (!map || map->Width() != side) {
        stillMap = std::make_shared<RenderTexture>(side, side, 24, 0, TextureFormat::Depth);
        map = std::make_shared<RenderTexture>(side, side, 24, 0, TextureFormat::Depth);
    }
    projection = Projection(light);

    // Everything that the still layer depends on must go into this digest, or the old depth would
    // stay. The order of the casters counts too.
    size_t digest = boost::hash_value(std::pair(side, device.Generation()));
    Digest(digest, projection);
    for (const Caster& caster : still) {
        boost::hash_combine(digest, caster.mesh->Version());
        Digest(digest, caster.matrix);
    }
    if (digest != stillDigest) {
        stillDigest = digest;
        device.Bind(*stillMap);
        device.Clear({}, true);
        DrawCasters(device, still);
        // After a redraw all of `map` is out of date, so the copy below must cover the whole of
        // it.
        overdrawn = {0, 0, side, side};
    }

    // `overdrawn` still holds the patch of the previous update here, so the copy has to come
    // before it is reset and gathered anew.
    device.CopyDepth(*stillMap, *map, overdrawn);
    overdrawn = {};
    for (const Caster& caster : moving) overdrawn = overdrawn.United(PixelsUnder(caster));
    if (!moving.empty()) {
        device.Bind(*map);
        DrawCasters(device, moving);
    }
    device.Unbind();
}

void ShadowMap::Publish(ShaderValues& values) const {
    // Halves and shifts clip space, so that -1 to 1 becomes 0 to 1.
    const Mat4 toTexture = Compose(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f)) * projection;
    const Mat4 rows = glm::transpose(toTexture);
    // The length of a row tells how much of the texture one world unit covers. For an area 50 wide
    // that is 0.02; with 1000 pixels a texel is 1 / (0.02 * 1000) = 0.05 units. The smaller length
    // gives the coarser axis.
    const float texelMetres = 1 / (std::min(glm::length(Vec3(rows[0])), glm::length(Vec3(rows[1]))) * map->Width());
    values.EnableKeyword("SHADOWS");
    values.SetTexture("_ShadowMap", map);
    values.SetMatrix("_ShadowMatrix", toTexture);
    values.SetFloat("_ShadowTexel", texelMetres);
}

void ShadowMap::DrawCasters(GlDevice& device, std::span<const Caster> casters) const {
    GlDevice::View view;
    view.values.SetMatrix("_VP", projection);
    for (const Caster& caster : casters) {
        for (int index = 0; index < caster.mesh->SubMeshCount(); ++index) {
            device.Draw({caster.mesh.get(), caster.mesh->SubMesh(index), material.get(), caster.matrix}, view);
        }
    }
}

PixelRect ShadowMap::PixelsUnder(const Caster& caster) const {
    // The projection is orthographic, so no division by w is needed to get from here to pixels.
    const Bounds clip = caster.mesh->LocalBounds().Transformed(projection * caster.matrix);
    const int side = map->Width();
    const auto pixel = [&](float coordinate, int margin) {
        // The margins leave one spare pixel on each side; the far edge gets 2 because it is
        // exclusive. With a side of 1000, clip -0.5 to 0.5 gives 249 to 752, a width of 503.
        return Clamp(FloorToInt((Clamp(coordinate, -1, 1) + 1) / 2 * side) + margin, 0, side);
    };
    const int left = pixel(clip.min.x, -1);
    const int bottom = pixel(clip.min.y, -1);
    return {left, bottom, pixel(clip.max.x, 2) - left, pixel(clip.max.y, 2) - bottom};
}

}  // namespace engine
