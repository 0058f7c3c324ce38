/*
 * Renders the live sky into a shared cubemap at start, publishes it as a global shader texture and
 * then hides the sky object. The sky has to be active and at high cloud quality before the picture
 * is taken, and may be hidden only afterwards. A location without a sky object still gets its
 * cubemap.
 */
#include "locations/reflections/SkyCubemapRenderer.h"

#include "engine/base/Services.h"
#include "engine/render/Shader.h"
#include "engine/render/effects/Sky.h"
#include "locations/Location.h"
#include "locations/reflections/RenderCubemapUtility.h"

namespace vantel {
namespace {

/// One for all locations.
struct SharedSky {
    std::shared_ptr<Cubemap> cubemap =
        std::make_shared<Cubemap>(std::min(Cubemap::maxSize, SkyCubemapRenderer::cubemapSize));
};

constexpr auto allButTheFloor = static_cast<Face>(Cubemap::allFaces & ~static_cast<int>(Face::NEGATIVE_Y));

}  // namespace

void SkyCubemapRenderer::OnStart() {
    const auto sky = GetComponentInChildren<Sky>(Search::WithInactive);
    if (sky) {
        // The setting may have been applied twice before this start, and the second time hides the sky.
        sky->Host().SetActive(true);
        sky->SetCloudQuality(CloudQuality::High);
    }
    const Ref<Location> location = Location::Around(*this);
    auto settings =
        RenderCubemapUtility::Settings::Like(*location->locationCamera, LayerMask::Of("Sky"), Color::Clear());
    // Like has copied the location camera's clear mode; a solid clear gives pixels that no sky
    // covers the clear colour passed above.
    settings.clearFlags = ClearFlags::SolidColor;

    const auto& cubemap = Services::Get<SharedSky>().cubemap;
    RenderCubemapUtility::RenderCubemap(cubemap, location->playerPosition, settings, allButTheFloor);
    Shader::Globals().SetTexture("_SkyboxCubemap", cubemap);
    if (sky) sky->Host().SetActive(false);
    isGenerated = true;
}

}  // namespace vantel
