/*
 * Chooses detail levels for a viewer, switches a group's renderers, and adjusts light maps and
 * groups on single objects. The GetCurrentLOD overloads turn a position or a camera into a
 * relative height and meet in the one that takes a list of levels. LightmappedLOD does its copying
 * once, at creation, while LODGroupOverride waits for a call of Apply.
 */
#include "locations/batching/LevelOfDetail.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace vantel {

int LODGroupExtensions::GetCurrentLOD(const LodGroup& group, Vec3 position, float fov) {
    return GetCurrentLOD(group.Lods(), GetMaxLOD(group), GetRelativeHeight(group, position, fov));
}

int LODGroupExtensions::GetCurrentLOD(const LodGroup& group, Ref<Camera> camera) {
    return GetCurrentLOD(group.Lods(), GetMaxLOD(group),
                         GetRelativeHeight(group, camera ? *camera : *Camera::Current()));
}

// A negative answer from LevelAt becomes maxLOD, the coarsest level. For a group without levels
// GetMaxLOD gives -1, so callers must check for an empty list before they use the result as an
// index.
int LODGroupExtensions::GetCurrentLOD(const std::vector<Lod>& lods, int maxLOD, float relativeHeight) {
    const int level = LodGroup::LevelAt(lods, relativeHeight);
    return level >= 0 ? level : maxLOD;
}

float LODGroupExtensions::GetRelativeHeight(const LodGroup& group, Vec3 position, float fov) {
    return LodGroup::RelativeHeight(fov, glm::distance(group.WorldReferencePoint(), position), group.WorldSize());
}

float LODGroupExtensions::GetRelativeHeight(const LodGroup& group, const Camera& camera) {
    return LodGroup::RelativeHeight(camera, glm::distance(group.WorldReferencePoint(), camera.Host().Position()),
                                    group.WorldSize());
}

void LODGroupExtensions::SetEnabled(LodGroup& group, bool enabled) {
    // Renderers that were switched one by one keep their state when the group already has the
    // wanted one.
    if (group.IsEnabled() == enabled) return;
    group.SetEnabled(enabled);
    SetRenderersEnabled(group.Lods(), enabled);
}

void LODGroupExtensions::SetRenderersEnabled(const std::vector<Lod>& lods, bool enabled) {
    for (const Lod& level : lods) {
        for (const auto& renderer : level.renderers) {
            if (renderer) renderer->SetEnabled(enabled);
        }
    }
}

void LightmappedLOD::OnCreate() {
    const auto group = GetComponentInParent<LodGroup>();
    const auto currentRenderer = GetComponent<MeshRenderer>();
    if (!group || !currentRenderer) return;

    const std::vector<Lod>& lods = group->Lods();
    // Searches from the coarsest level, so a renderer listed in both level 1 and level 2 counts as
    // part of level 2.
    const auto own = std::find_if(lods.rbegin(), lods.rend(), [&](const Lod& level) {
        return std::ranges::count(level.renderers, Ref<Renderer>(currentRenderer)) > 0;
    });
    if (own == lods.rend()) return Log::Message("Lightmapped LOD : lod index not found on {}", Host().Name());

    const auto& finest = lods.front().renderers;
    for (size_t index = 0; index < own->renderers.size(); ++index) {
        if (!own->renderers[index]) continue;
        // Renderers are paired by their place in the list: the third one here takes the light map
        // of the finest level's third.
        if (index < finest.size() && finest[index]) {
            own->renderers[index]->lightmap = finest[index]->lightmap;
        } else if (Engine::IsDebugBuild()) {
            Log::Message("Lightmapped LOD : Error setting lightmap settings on {}", Host().Name());
        }
    }
}

void LODGroupOverride::Apply() const {
    const auto group = GetComponent<LodGroup>();
    group->size = lodSize;
    group->localReferencePoint = localReference;
}

}  // namespace vantel
