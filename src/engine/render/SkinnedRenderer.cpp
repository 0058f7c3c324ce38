/*
 * Bends a mesh on the processor. `SkinMatrix` carries a vertex at rest into the world by one bone,
 * and `Pose` blends up to four of these for each vertex. `WorldBounds` applies the same matrices
 * to one box for each bone, so that culling needs no posed mesh.
 */
#include "engine/render/SkinnedRenderer.h"

namespace engine {

Bounds SkinnedRenderer::WorldBounds() const {
    if (!mesh || mesh->Data().skin.empty()) return Renderer::WorldBounds();
    const MeshData& rest = mesh->Data();
    // The boxes depend on the mesh at rest and not on the pose, so they are rebuilt only when the
    // version number differs from the last one seen.
    if (std::exchange(boneBoundsVersion, mesh->Version()) != mesh->Version()) {
        boneBounds.assign(rest.bindPoses.size(), {});
        for (size_t vertex = 0; vertex < rest.skin.size(); ++vertex) {
            const BoneWeights& skin = rest.skin[vertex];
            for (int slot = 0; slot < 4; ++slot) {
                if (skin.weights[slot] > 0)
                    boneBounds.at(skin.bones[slot]).Encapsulate(rest.vertices.at(vertex).position);
            }
        }
    }
    Bounds bounds;
    for (size_t bone = 0; bone < boneBounds.size(); ++bone) {
        // Where a vertex's weights add up to one, its place is a mean of where its bones would put
        // it, and so lies inside the union of these boxes.
        if (!boneBounds[bone].IsEmpty()) bounds.Encapsulate(boneBounds[bone].Transformed(SkinMatrix(bone)));
    }
    return bounds;
}

void SkinnedRenderer::BakeMesh(Mesh& target, bool withScale) const {
    if (!mesh) return target.Edit().Clear();
    // The inverse leaves out the scale, which thus stays in the vertices: on an object scaled by
    // 2, a point 1 unit from the origin is stored at 2.
    const Mat4 unscaled = glm::inverse(Compose(Host().Position(), Host().Rotation(), Vec3(1)));
    Pose(target.Edit(), withScale ? unscaled : Host().WorldToLocal());
}

std::shared_ptr<Mesh> SkinnedRenderer::MeshFor(const Camera&) {
    if (!mesh) return nullptr;
    if (!posed || posedInFrame != Time::Frame()) {
        if (!posed) posed = std::make_shared<Mesh>();
        // The scale must stay out, because `MeshMatrix` applies it when the mesh is drawn. All
        // cameras of one frame share this pose.
        BakeMesh(*posed, false);
        posedInFrame = Time::Frame();
    }
    return posed;
}

void SkinnedRenderer::Pose(MeshData& target, const Mat4& worldToTarget) const {
    const MeshData& rest = mesh->Data();
    // Starting from a copy keeps what bones do not change; only positions and normals are
    // overwritten below.
    target.vertices = rest.vertices;
    target.indices = rest.indices;
    target.subMeshes = rest.subMeshes;

    std::vector<glm::mat4x3> palette;
    for (size_t bone = 0; bone < rest.bindPoses.size(); ++bone) palette.emplace_back(worldToTarget * SkinMatrix(bone));
    for (size_t index = 0; index < rest.skin.size(); ++index) {
        const BoneWeights& skin = rest.skin[index];
        glm::mat4x3 blend(0);
        for (int slot = 0; slot < 4; ++slot) {
            if (skin.weights[slot] > 0) blend += palette.at(skin.bones[slot]) * skin.weights[slot];
        }
        Vertex& vertex = target.vertices.at(index);
        vertex.position = blend * Vec4(vertex.position, 1);
        // The 0 leaves out the translation, so that a normal is turned but not moved.
        vertex.normal = blend * Vec4(vertex.normal, 0);
    }
}

/// A bone that is missing leaves its vertices at rest.
Mat4 SkinnedRenderer::SkinMatrix(size_t bone) const {
    if (bone >= bones.size() || !bones[bone]) return Host().LocalToWorld();
    // The bind pose leads from the mesh at rest into the bone's space, and the bone's own matrix
    // from there into the world.
    return bones[bone]->LocalToWorld() * mesh->Data().bindPoses[bone];
}

}  // namespace engine
