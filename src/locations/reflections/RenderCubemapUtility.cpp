/*
 * Takes a cubemap with a temporary camera that is set up from Settings, placed at the given
 * position and destroyed before the call returns. If blur settings are given, a filter passes the
 * rendered images through the blur on their way to the cubemap; otherwise the filter stays empty.
 */
#include "locations/reflections/RenderCubemapUtility.h"

#include "core/assets/MaterialManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/Blur.h"

namespace vantel {

RenderCubemapUtility::Settings RenderCubemapUtility::Settings::Like(const Camera& camera, LayerMask layers,
                                                                    Color background) {
    // The values fill the struct by position, so they have to follow the order in which Settings
    // declares its members.
    return {camera.clearFlags, layers, background, camera.nearClipPlane, camera.farClipPlane};
}

void RenderCubemapUtility::RenderCubemap(const std::shared_ptr<Cubemap>& cubemap, Vec3 position,
                                         const Settings& settings, Face faceMask,
                                         std::optional<BlurSettings> blurSettings) {
    const auto object = SceneObject::Create("CubemapCamera");
    object->SetPosition(position);
    const auto camera = object->AddComponent<Camera>();
    // Six square views of 90 degrees meet at their edges and together cover all directions.
    camera->fieldOfView = 90;
    camera->clearFlags = settings.clearFlags;
    camera->backgroundColor = settings.clearColor;
    camera->cullingMask = settings.cullingMask;
    camera->nearClipPlane = settings.nearClipPlane;
    camera->farClipPlane = settings.farClipPlane;

    Camera::Filter filter;
    if (blurSettings) {
        const BlurPostProcess blur{BlurMode::SgxGaussian, blurSettings->downsample, blurSettings->blurIterations,
                                   blurSettings->blurSize};
        const Ref<MaterialManager> shared = Manager::m.materialManager;
        // Captures by value, so the filter depends on no local of this block. Without a material
        // manager, passes is null.
        filter = [blur, passes = shared ? shared->postProcessResources : nullptr](RenderTexture& source,
                                                                                  RenderTexture& destination) {
            Graphics::Blit(*BlurEffect::Blurred(source, blur, passes.get()), &destination);
        };
    }
    camera->RenderToCubemap(cubemap, static_cast<int>(faceMask), filter);
    object->DestroyNow();
}

}  // namespace vantel
