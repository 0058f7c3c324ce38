/*
 * Supplies the snow's shaders with two things: blurred cubemaps of the surroundings and a texture
 * of tracks. SnowMaterialHelper renders its cubemaps at start and swaps the global one with the
 * camera state. SnowTracks points its camera at a texture that the terrain's material also reads,
 * and wipes it by drawing a covering mesh when the summary begins.
 */
#include "locations/reflections/Snow.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "locations/HuntView.h"
#include "locations/Location.h"

namespace vantel {

void SnowMaterialHelper::SetCurrentCubemap(const std::shared_ptr<Cubemap>& blurredSnow) {
    Shader::Globals().SetTexture("_SnowBlurred", blurredSnow);
}

void SnowMaterialHelper::SetCurrentCubemaps(const std::shared_ptr<Cubemap>& snow,
                                            const std::shared_ptr<Cubemap>& blurredSnow) {
    Shader::Globals().SetTexture("_Snow", snow);
    SetCurrentCubemap(blurredSnow);
}

void SnowMaterialHelper::OnStart() {
    const Ref<Location> location = Location::Around(*this);
    const auto settings = RenderCubemapUtility::Settings::Like(
        *location->locationCamera, LayerMask::Parse("Terrain Reflected Sky Snow"), clearColor);
    const auto render = [&](Vec3 position, Face faces) {
        auto cubemap = std::make_shared<Cubemap>(faceDimension);
        RenderCubemapUtility::RenderCubemap(cubemap, position, settings, faces,
                                            RenderCubemapUtility::BlurSettings{downsample, blurIterations, blurSize});
        return cubemap;
    };
    // With this keyword the snow does without the cubemap that is being made of it.
    const auto material = GetComponent<MeshRenderer>()->SharedMaterial();
    // The keyword must stay on for both renders and go off after them, as the material is shared
    // and the visible snow uses it too.
    material->EnableKeyword("SCENE_VIEW");
    lobbyBlurredCubemap = render(location->playerPosition, lobbyFaceMask);
    summaryBlurredCubemap = render(location->groundSummaryPosition.cameraPosition->Position(), summaryFaceMask);
    material->DisableKeyword("SCENE_VIEW");

    SetCurrentCubemap(lobbyBlurredCubemap);
    HuntView::Get().onCameraStateChanged.Add(this, [this](ECameraState state) {
        SetCurrentCubemap(state == ECameraState::SUMMARY ? summaryBlurredCubemap : lobbyBlurredCubemap);
    });
}

void SnowTracks::OnLateFrame() {
    // The order of the tests matters: while nothing is drawn, the exchange is not reached and the
    // request waits for a later frame.
    if (!Engine::IsDrawing() || !std::exchange(mustClear, false)) return;
    Graphics::DrawMesh(clearer->mesh, clearer->Host().LocalToWorld(), clearer->SharedMaterial(),
                       clearer->Host().GetLayer());
}

void SnowTracks::OnCreate() {
    const auto texture =
        std::make_shared<RenderTexture>(RoundToInt(textureResolution.x), RoundToInt(textureResolution.y));
    const auto snowMaterial = snowTerrain->SharedMaterial();
    const Vec3 position = Host().Position();
    // Holds a scale in x and y and an offset in z and w, for a world position that is offset first
    // and scaled second. With extents of 20 around 100, the scale is 0.025 and the offset -80, so
    // 80 maps to 0 and 120 to 1. The position is read once, so this object has to stay where it
    // is.
    snowMaterial->SetVector("_SnowTracks_ST",
                            Vec4(0.5f / extents.x, 0.5f / extents.z, extents.x - position.x, extents.z - position.z));
    snowMaterial->SetTexture("_SnowTracks", texture);
    clearer->Host().SetLocalScale({extents.x, 1, extents.z});
    GetComponent<Camera>()->targetTexture = texture;

    HuntView::Get().onCameraStateChanged.Add(this, [this](ECameraState state) {
        if (state == ECameraState::SUMMARY) ClearTracks();
    });
}

void SnowTracks::OnDestroy() {
    // The terrain may be gone before this object; if it is not, its shared material must not keep
    // the texture.
    if (snowTerrain) snowTerrain->SharedMaterial()->Remove("_SnowTracks");
}

}  // namespace vantel
