/*
 * Merges the meshes of many renderers into one per material and layer, and can sort the renderers
 * by distance beforehand. Merging keeps the order of its input, so the sorting decides the order
 * of the geometry within each batch.
 */
#include "locations/batching/Batch.h"

#include "engine/base/OrderedMap.h"
#include "engine/render/Renderer.h"

namespace vantel {

void SortByDistance(std::vector<Ref<MeshRenderer>>& renderers, Vec3 point, bool farthestFirst) {
    std::vector<std::pair<float, Ref<MeshRenderer>>> keyed;
    keyed.reserve(renderers.size());
    for (const auto& renderer : renderers) {
        const Vec3 offset = renderer->Host().Position() - point;
        // Squared distances sort like real ones. Negating them puts the farthest first, 9 and 4
        // becoming -9 and -4, while the stable sort still keeps equal ones in order.
        keyed.emplace_back(glm::dot(offset, offset) * (farthestFirst ? -1.f : 1.f), renderer);
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(keyed, renderers.begin(), [](const auto& entry) { return entry.second; });
}

BatchList CreateBatch(std::span<const Ref<MeshRenderer>> renderers, const Mat4& worldToBatch, bool withLightmaps) {
    struct Group {
        std::vector<Mesh::Piece> pieces;
        bool castsShadows = false;
    };
    OrderedMap<std::shared_ptr<Material>, OrderedMap<uint8_t, Group>> groups;
    for (const auto& renderer : renderers) {
        if (!renderer->mesh) continue;
        const Mat4 matrix = worldToBatch * renderer->Host().LocalToWorld();
        const LightmapSettings lightmap = withLightmaps ? renderer->lightmap : LightmapSettings();
        // The material's index also picks the part of the mesh, so a renderer with two materials
        // adds a piece to two groups, or two to one if they are the same.
        for (int index = 0; index < std::ssize(renderer->materials); ++index) {
            Group& group = groups[renderer->materials[index]][renderer->Host().GetLayer().index];
            group.pieces.push_back({renderer->mesh.get(), index, matrix, lightmap.scaleOffset});
            // One renderer that casts shadows makes the whole batch cast them.
            group.castsShadows |= renderer->shadows != ShadowCasting::Off;
        }
    }

    BatchList batches;
    for (const auto& [material, layers] : groups) {
        for (const auto& [layer, group] : layers) {
            const auto mesh = Mesh::Combine(group.pieces);
            mesh->ReleaseAfterUpload();
            batches.push_back({material, mesh->VertexCount() > 0 ? mesh : nullptr, Layer{layer}, group.castsShadows});
        }
    }
    return batches;
}

}  // namespace vantel
