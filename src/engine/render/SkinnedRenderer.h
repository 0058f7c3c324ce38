#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Shows a mesh that bones bend. It is posed once a picture on the processor, and only when it is drawn.
class SkinnedRenderer : public Renderer {
public:
    /// The box around the mesh at rest.
    Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds(); }
    /// A box that holds the present pose.
    Bounds WorldBounds() const override;

    /// Fills `target` with the present pose, in this object's local space. With `withScale` the object's world scale
    /// is applied, so that only its position and rotation remain to be.
    void BakeMesh(Mesh& target, bool withScale = true) const;

    std::shared_ptr<Mesh> mesh;
    /// In the order of the mesh's bind poses.
    std::vector<Ref<SceneObject>> bones;

private:
    std::shared_ptr<Mesh> MeshFor(const Camera&) override;
    void Pose(MeshData& target, const Mat4& worldToTarget) const;
    Mat4 SkinMatrix(size_t bone) const;

    std::shared_ptr<Mesh> posed;
    uint64_t posedInFrame = 0;
    /// For each bone, the box at rest around the vertices that it moves.
    mutable std::vector<Bounds> boneBounds;
    mutable uint64_t boneBoundsVersion = 0;

    VANTEL_FIELDS(SkinnedRenderer, Renderer, mesh, bones);
};

}  // namespace engine
