/*
 * Draws the blur over the hunt camera's finished picture, hooked to the event that follows the
 * rendering of any camera. SetBlurFactor drives it: the factor switches the component on and off,
 * and Draw reads it as the strength.
 */
#include "locations/atmosphere/BlurCube.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "locations/HuntView.h"

namespace vantel {

void BlurCube::SetBlurFactor(float value) {
    // Stored first, because disabling comes back here.
    if (std::exchange(currentValue, value) == value) return;
    // Signals only when the factor reaches or leaves 1: going from 0.5 to 1 raises the opaque
    // event, from 0.2 to 0.5 none.
    if (isOpaque != (value == 1)) ChangeTransparencySetting(value == 1);
    SetEnabled(value != 0);
}

void BlurCube::OnCreate() {
    Camera::OnAnyPostRender().Add(this, &BlurCube::Draw);
}

void BlurCube::ChangeTransparencySetting(bool opaque) {
    isOpaque = opaque;
    (opaque ? HuntView::Get().onBlurOpaque : HuntView::Get().onBlurTransparent)();
}

void BlurCube::Draw(Camera& camera) const {
    if (!Graphics::IsDrawing() || !IsActiveAndEnabled() || currentValue == 0 || !material ||
        HuntView::Get().camera != &camera)
        return;
    RenderTexture& picture = camera.targetTexture ? *camera.targetTexture : *Graphics::ScreenTexture();
    material->SetFloat("_BlurFactor", currentValue);
    const bool dimOnly = Shader::Globals().IsKeywordEnabled("SCOPE_NODETAIL");
    // With the keyword set, plain white replaces the blurred picture and the blur is not computed.
    const std::shared_ptr<Texture> blurred = dimOnly ? Texture::White() : BlurEffect::Blurred(picture, blur);
    Graphics::Blit(*blurred, &picture, material.get());
}

}  // namespace vantel
