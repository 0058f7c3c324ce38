/*
 * Merges the child meshes once, in this object's local space, and draws them with its current
 * matrix, so the merge follows the object when it moves.
 */
#include "locations/batching/StaticBatcher.h"

#include "engine/render/Renderer.h"
#include "locations/Location.h"

namespace vantel {

void StaticBatcher::OnStart() {
    auto renderers = GetComponentsInChildren<MeshRenderer>();
    const Ref<Location> location = lightmap ? nullptr : Location::Around(*this);
    SortByDistance(renderers, location ? location->playerPosition : Vec3(0), true);
    draws = CreateBatch(renderers, Host().WorldToLocal(), lightmap);
    // Comes after the merge, which needs these meshes; emptied, the renderers do not draw them
    // again.
    for (const auto& renderer : renderers) renderer->mesh = nullptr;
}

void StaticBatcher::OnLateFrame() {
    for (const BatchInfo& draw : draws) {
        Graphics::DrawMesh(draw.mesh, Host().LocalToWorld(), draw.material, Host().GetLayer(),
                           draw.castsShadows ? ShadowCasting::Still : ShadowCasting::Off);
    }
}

}  // namespace vantel
