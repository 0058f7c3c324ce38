/*
 * Holds small components that follow a camera, most of them the hunt's, which they fetch anew at
 * each use because there may be none. Billboards enter and leave a shared list as their renderers
 * become visible or invisible, and the manager turns just those on the list.
 */
#include "locations/atmosphere/CameraBound.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "locations/HuntView.h"

namespace vantel {
namespace {

struct VisibleBillboards {
    std::vector<Ref<SceneObject>> objects;
};

std::vector<Ref<SceneObject>>& Billboards() {
    return Services::Get<VisibleBillboards>().objects;
}

}  // namespace

void CameraFacingBillboard::OnCreate() {
    const auto renderer = GetComponent<Renderer>();
    renderer->onBecameVisible.Add(this, [this] { Billboards().emplace_back(&Host()); });
    renderer->onBecameInvisible.Add(this, [this] { std::erase(Billboards(), Ref(&Host())); });
}

void FrontFacingManager::OnLateFrame() {
    const Ref<Camera> camera = HuntView::Get().camera;
    if (!camera) return;
    const Vec3 eye = camera->Host().Position();
    for (const auto& billboard : Billboards()) {
        // Aims at the eye's x and z but at the object's own height, so it never tilts: at height
        // 2, with the eye at (5, 9, 3), it faces (5, 2, 3).
        if (billboard) billboard->LookAt({eye.x, billboard->Position().y, eye.z});
    }
}

void SnapToCamera::OnCreate() {
    HuntView::Get().onCameraStateChanged.Add(this, [this] {
        if (const Ref<Camera> camera = HuntView::Get().camera) Host().SetPosition(camera->Host().Position());
    });
}

void CameraCopy::OnFrame() {
    const auto current = GetComponent<Camera>();
    // Without a target the camera is switched off and keeps its last field of view.
    current->SetEnabled(target && target->IsActiveAndEnabled());
    if (target) current->fieldOfView = target->fieldOfView;
}

void DisableFrustumCulling::OnFrame() {
    const Ref<Camera> camera = HuntView::Get().camera;
    const auto& mesh = GetComponent<MeshRenderer>()->mesh;
    if (!camera || !mesh) return;
    // Halfway between the clip planes: with planes at 1 and 201, the point lies 101 ahead of the
    // camera.
    const Vec3 middle =
        camera->Host().Position() + camera->Host().Forward() * ((camera->nearClipPlane + camera->farClipPlane) / 2);
    mesh->SetLocalBounds(Bounds::FromCenter(Host().InverseTransformPoint(middle), Vec3(1)));
}

}  // namespace vantel
