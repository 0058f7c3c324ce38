/*
 * Answers rays against the animal's current pose and finds which corner of its box lies closest to
 * a direction. A ray first has the pose baked into a mesh on a child collider, and later rays in
 * that frame reuse it. The box corners are read once at creation in the renderer's own space and
 * turned into world points on each query.
 */
#include "hunt/animals/AnimalColliderHelper.h"

#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedRenderer.h"

namespace vantel {

void AnimalColliderHelper::OnCreate() {
    const auto group = GetComponent<LodGroup>();
    const auto rendererOf = [&](size_t level, Ref<SkinnedRenderer> fallback) {
        const bool exists = group && level < group->Lods().size() && !group->Lods()[level].renderers.empty();
        return exists ? group->Lods()[level].renderers.front().As<SkinnedRenderer>() : fallback;
    };
    renderer = rendererOf(0, GetComponentInChildren<SkinnedRenderer>());
    // An animal without a second level falls back to the first renderer, so rays still have a mesh
    // to bake, only a finer one.
    rendererLod1 = rendererOf(1, renderer);

    const Bounds box = renderer->LocalBounds();
    for (size_t corner = 0; corner < boundsCorners.size(); ++corner) {
        // The bits of the index choose minimum or maximum for x, y and z: corner 5 is binary 101,
        // so it takes the largest x, the smallest y and the largest z.
        boundsCorners[corner] = glm::mix(box.min, box.max, glm::bvec3(corner & 4, corner & 2, corner & 1));
    }
    collider = SceneObject::Create("Collider", &Host())->AddComponent<MeshCollider>();
    collider->mesh = std::make_shared<Mesh>();
    // The baked mesh carries the animal's scale already.
    collider->Host().SetLocalScale(1.0f / Host().WorldScale());
}

void AnimalColliderHelper::SaveMeshSnapshot() {
    // The exchange stores this frame and compares the one before it. On the first call the
    // optional is empty and equals no frame, so the bake goes ahead.
    if (std::exchange(bakedInFrame, Time::Frame()) == Time::Frame()) return;
    collider->Host().SetLocalRotation(rendererLod1->Host().LocalRotation());
    rendererLod1->BakeMesh(*collider->mesh);
}

std::optional<RaycastHit> AnimalColliderHelper::RaycastLod1(const Ray& ray) {
    SaveMeshSnapshot();
    return collider->Raycast(ray);
}

AnimalColliderHelper::Corner AnimalColliderHelper::CalculateSmallestBBoxAngle(Vec3 cameraForward) const {
    Corner nearest;
    for (const Vec3& corner : boundsCorners) {
        const Vec3 point = renderer->Host().TransformPoint(corner);
        const Vec3 towards = Normalized(ProjectOnPlane(point - cameraForward, axis::up));
        const float angle = SignedAngle(cameraForward, towards, axis::up);
        // Compared by size, with the sign kept in the result: -5 degrees beats 8. On a tie the
        // earlier corner stays.
        if (std::abs(angle) < std::abs(nearest.angle)) nearest = {angle, point};
    }
    return nearest;
}

}  // namespace vantel
