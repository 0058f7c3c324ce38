/*
 * Redirects the camera into a scaled texture just before culling and copies that texture to the
 * screen after rendering. The texture is kept between frames, and its presence tells the second
 * step that there is something to copy.
 */
#include "locations/atmosphere/ResolutionScaler.h"

#include "core/settings/SettingsManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/system/Screen.h"

namespace vantel {

float ResolutionScaler::Factor() {
    const auto& settingsManager = Manager::m.settingsManager;
    return settingsManager ? settingsManager->settings.FramebufferScale() : 1;
}

void ResolutionScaler::OnEnable() {
    camera = GetComponent<Camera>();
    camera->onPreCull.Add(this, &ResolutionScaler::OnPreCull);
    camera->onPostRender.Add(this, &ResolutionScaler::OnPostRender);
}

void ResolutionScaler::OnDisable() {
    rt.reset();
    if (!camera) return;
    camera->onPreCull.RemoveAll(this);
    camera->onPostRender.RemoveAll(this);
}

void ResolutionScaler::OnPreCull() {
    const float factor = Factor();
    // At full resolution the camera draws directly; dropping the texture also makes OnPostRender
    // skip its copy.
    if (factor == 1) return rt.reset();

    // A factor of 0.5 on a 1920 by 1080 screen gives 960 by 540. The lower limit of 1 prevents an
    // empty texture.
    const int width = std::max(1, RoundToInt(factor * Screen::Size().x));
    const int height = std::max(1, RoundToInt(factor * Screen::Size().y));
    const int msaa = QualitySettings::Current().antiAliasing;
    // Allocates only when the size or the antialiasing has changed.
    if (!rt || previousMsaa != msaa || rt->Width() != width || rt->Height() != height) {
        rt = std::make_shared<RenderTexture>(width, height, 24, msaa);
        previousMsaa = msaa;
    }
    camera->targetTexture = rt;
}

void ResolutionScaler::OnPostRender() {
    if (!rt) return;
    camera->targetTexture = nullptr;
    Graphics::Blit(*rt, nullptr);
}

}  // namespace vantel
