/*
 * Renders up to two blurred cubemaps at creation, one for the lobby view and one for the summary,
 * and hands the fitting one to the surface's material. Render mirrors the viewer's position, takes
 * the picture there and returns both, since the material needs the position along with the
 * texture. When both pictures exist, a listener swaps them as the camera state changes.
 */
#include "locations/reflections/ReflectionSurface.h"

#include "engine/render/Renderer.h"
#include "locations/HuntView.h"
#include "locations/Location.h"

namespace vantel {

void ReflectionSurface::SetCurrentCubemap(const std::shared_ptr<Cubemap>& cubemap, Vec3 position) const {
    // The material is shared, so other renderers that use it show the same reflection.
    const auto material = GetComponent<MeshRenderer>()->SharedMaterial();
    material->SetTexture("_ReflectionMap", cubemap);
    material->SetVector("_ReflectionPos", Vec4(position, 0));
}

void ReflectionSurface::OnCreate() {
    const Ref<Location> location = Location::Around(*this);
    if (!location) return;
    const Camera& camera = *location->locationCamera;
    if (Has(ReflectionMap::LOBBY)) lobby = Render(camera, camera.Host().Position(), lobbyFaceMask);
    if (Has(ReflectionMap::SUMMARY))
        summary = Render(camera, location->groundSummaryPosition.cameraPosition->Position(), summaryFaceMask);

    if (lobby.cubemap) SetCurrentCubemap(lobby.cubemap, lobby.position);
    if (!lobby.cubemap || !summary.cubemap) return;
    HuntView::Get().onCameraStateChanged.Add(this, [this](ECameraState state) {
        const Reflection& shown = state == ECameraState::SUMMARY ? summary : lobby;
        SetCurrentCubemap(shown.cubemap, shown.position);
    });
}

ReflectionSurface::Reflection ReflectionSurface::Render(const Camera& lens, Vec3 viewer, Face faces) const {
    const SceneObject& mirror = referenceTransform ? *referenceTransform : Host();
    // Flips the viewer's height in the mirror's own space, so a tilted mirror works too. With a
    // level, unscaled mirror at height 1, a viewer at 3 is 2 above it and its image lands at -1.
    Reflection reflection{std::make_shared<Cubemap>(size),
                          mirror.TransformPoint(mirror.InverseTransformPoint(viewer) * Vec3(1, -1, 1))};
    RenderCubemapUtility::RenderCubemap(reflection.cubemap, reflection.position,
                                        RenderCubemapUtility::Settings::Like(lens, cullingMask, clearColor), faces,
                                        RenderCubemapUtility::BlurSettings{downsample, blurIterations, blurSize});
    return reflection;
}

}  // namespace vantel
