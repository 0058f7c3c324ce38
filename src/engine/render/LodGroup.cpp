/*
 * Chooses a level of detail by comparing the share of the picture's height that the object fills
 * with each level's transition height. `Claim` marks the renderers with their group and a bit mask
 * of their levels.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Mirrored objects have negative scales, hence the absolute values.
float Largest(Vec3 sizes) {
    return std::max({std::abs(sizes.x), std::abs(sizes.y), std::abs(sizes.z)});
}

}  // namespace

void LodGroup::SetLods(std::vector<Lod> levels) {
    // The old renderers are released first; one that is missing from the new levels would
    // otherwise stay claimed.
    Claim(false);
    lods = std::move(levels);
    Claim(IsActiveAndEnabled());
}

void LodGroup::RecalculateBounds() {
    Bounds bounds;
    for (const Lod& level : lods) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            if (renderer)
                bounds.Encapsulate(
                    renderer->LocalBounds().Transformed(Host().WorldToLocal() * renderer->Host().LocalToWorld()));
        }
    }
    size = Largest(bounds.Size());
    localReferencePoint = bounds.Center();
}

float LodGroup::RelativeHeight(float verticalFieldOfView, float distance, float worldSize) {
    // Size 2 at distance 10 with a field of view of 90 fills 2 / 2 / (1 * 10) = 0.1.
    return worldSize / 2 / (std::tan(verticalFieldOfView / 2 * degToRad) * distance);
}

float LodGroup::RelativeHeight(const Camera& camera, float distance, float worldSize) {
    return camera.orthographic ? worldSize / 2 / camera.orthographicSize
                               : RelativeHeight(camera.fieldOfView, distance, worldSize);
}

int LodGroup::LevelAt(const std::vector<Lod>& levels, float relativeHeight) {
    const float bias = QualitySettings::Current().lodBias;
    for (int level = 0; level < std::ssize(levels); ++level) {
        // The first match wins, so heights must fall from level to level. A bias of 2 lowers a
        // height of 0.5 to 0.25, which keeps finer levels for longer.
        if (relativeHeight >= levels[level].screenRelativeTransitionHeight / bias) return level;
    }
    return -1;
}

float LodGroup::WorldSize() const {
    return size * Largest(Host().WorldScale());
}

int LodGroup::LevelFor(const Camera& camera) const {
    const float distance = glm::distance(camera.Host().Position(), WorldReferencePoint());
    return LevelAt(lods, RelativeHeight(camera, distance, WorldSize()));
}

void LodGroup::Claim(bool claimed) {
    constexpr size_t mostLevels = 32;
    for (size_t level = 0; level < std::min(lods.size(), mostLevels); ++level) {
        for (const Ref<Renderer>& renderer : lods[level].renderers) {
            if (!renderer) continue;
            renderer->lodGroup = claimed ? Ref(this) : nullptr;
            // A renderer in levels 0 and 2 ends with mask 5. The mask has 32 bits, so later levels
            // are not claimed.
            renderer->lodLevels = claimed ? renderer->lodLevels | 1U << level : 0;
        }
    }
}

}  // namespace engine
