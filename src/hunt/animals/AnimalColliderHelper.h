#pragma once

#include <array>

#include "core/Vantel.h"
#include "engine/physics/Collider.h"

namespace engine {
class SkinnedRenderer;
}

namespace vantel {

/// Exact rays against an animal as it is posed, on its second level of detail. The pose is baked only when a ray asks,
/// and at most once a frame.
class AnimalColliderHelper : public Component {
public:
    struct Corner {
        /// In degrees about the vertical, positive to the right.
        float angle = 180;
        Vec3 point{0};
    };

    std::optional<RaycastHit> RaycastLod1(const Ray& ray);
    std::optional<RaycastHit> Raycast(const Ray& ray) { return RaycastLod1(ray); }
    /// The corner of the animal's box that lies nearest to that direction.
    Corner CalculateSmallestBBoxAngle(Vec3 cameraForward) const;

private:
    void OnCreate() override;
    void SaveMeshSnapshot();

    Ref<SkinnedRenderer> renderer;
    Ref<SkinnedRenderer> rendererLod1;
    Ref<MeshCollider> collider;
    std::array<Vec3, 8> boundsCorners{};
    std::optional<uint64_t> bakedInFrame;

    VANTEL_FIELDS(AnimalColliderHelper, Component);
};

}  // namespace vantel
