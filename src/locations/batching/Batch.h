#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/Vantel.h"
#include "engine/render/Graphics.h"

namespace engine {
class MeshRenderer;
}

namespace vantel {

/// The merged geometry of one material on one layer.
struct BatchInfo {
    std::shared_ptr<Material> material;
    /// Null when the merge had no vertices.
    std::shared_ptr<Mesh> mesh;
    Layer layer;
    bool castsShadows = false;
};

using BatchList = std::vector<BatchInfo>;

/// Orders renderers by their distance from a point; equal ones keep their order.
void SortByDistance(std::vector<Ref<MeshRenderer>>& renderers, Vec3 point, bool farthestFirst);

/// Merges renderers, keeping their order, into the space that `worldToBatch` leads to. The batches come by material and
/// then by layer, both as first met.
BatchList CreateBatch(std::span<const Ref<MeshRenderer>> renderers, const Mat4& worldToBatch = Mat4(1),
                      bool withLightmaps = true);

}  // namespace vantel
