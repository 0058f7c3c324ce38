/*
 * Gives the held weapon and its scope a projection of their own. At creation every mesh renderer
 * found gets a handler, which works out the matrix for the camera about to draw and passes it to
 * the materials through the derived class's `Project`.
 */
#include "hunt/weapons/FovFakers.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/Weapon.h"

namespace vantel {

void FovFaker::OnCreate() {
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
        // The mesh is drawn with another field of view than the camera's, so a test against the
        // camera's frustum could drop it while it is in the picture.
        renderer->frustumCulled = false;
        renderer->shadows = ShadowCasting::Off;
        renderer->onWillRender.Add(this,
                                   [this, renderer](Camera& camera) { Project(*renderer, ViewProjection(camera)); });
    }
}

Mat4 FovFaker::ViewProjection(const Camera& camera) {
    const Ref<CameraManager>& cameras = Manager::m.cameraManager;
    const Weapon& weapon = *GetComponentInParent<Weapon>();
    const auto scope = weapon.GetComponentInChildren<Scope>();
    // The scope's value blends between the two fields of view: from 50 to 10 degrees, 0.25 gives
    // 40.
    const float fov =
        scope && scope->fov > 0 ? Lerp(weapon.initialFov, cameras->ScopeFieldOfView(), scope->fov) : weapon.initialFov;
    // During `FAIL` the view of the last draw before it stays in use.
    if (!cameras || cameras->CameraState() != ECameraState::FAIL) previousViewMatrix = camera.WorldToCameraMatrix();

    Mat4 projection = camera.ProjectionMatrix(fov);
    // The lens shift belongs to the landscape.
    projection[2][0] = projection[2][1] = 0;
    return projection * previousViewMatrix;
}

void WeaponFovFaker::Project(Renderer& renderer, const Mat4& viewProjection) const {
    for (const auto& material : renderer.OwnMaterials()) {
        material->EnableKeyword("HELD");
        material->SetMatrix("_VP", viewProjection);
    }
}

void ScopeFovFaker::Project(Renderer& renderer, const Mat4& viewProjection) const {
    // Holds the object's own transform as well, so the shader goes from the mesh to the picture in
    // one step. `_VP` starts from the world.
    const Mat4 matrix = viewProjection * renderer.Host().LocalToWorld();
    for (const auto& material : renderer.OwnMaterials()) material->SetMatrix("_Matrix", matrix);
}

}  // namespace vantel
