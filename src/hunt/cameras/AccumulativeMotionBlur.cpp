/*
 * Redirects the camera's drawing into a texture before culling, then lays that picture over the
 * accumulated one and shows the result. The two callbacks are paired through the camera's target
 * texture: the second does nothing unless the first has set it.
 */
#include "hunt/cameras/AccumulativeMotionBlur.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace vantel {
namespace {

constexpr int blendPass = 0;
constexpr int copyPass = 1;
constexpr int depthBits = 24;

}  // namespace

void AccumulativeMotionBlur::OnCreate() {
    material = material->Clone();
    initialBlendfactor = material->GetFloat("_Blend");
    camera->onPreCull.Add(this, &AccumulativeMotionBlur::OnPreCull);
    camera->onPostRender.Add(this, &AccumulativeMotionBlur::OnPostRender);
}

void AccumulativeMotionBlur::SetFactor(float value) {
    SetEnabled(value > 0);
    // A weaker value moves the blend towards 1: with an own blend of 0.4, a value of 0.5 gives
    // 0.7.
    if (IsEnabled()) material->SetFloat("_Blend", LerpUnclamped(1.0f, initialBlendfactor, value));
}

void AccumulativeMotionBlur::OnPreCull() {
    if (!IsEnabled() || !Graphics::IsDrawing()) return;
    const glm::ivec2 size(camera->PixelSize());
    if (!current || current->Width() != size.x || current->Height() != size.y) {
        current = std::make_shared<RenderTexture>(size.x, size.y, depthBits);
        previous = std::make_shared<RenderTexture>(size.x, size.y);
        // New textures hold no earlier picture, so the next one is copied instead of blended.
        isFirst = true;
    }
    camera->targetTexture = current;
}

void AccumulativeMotionBlur::OnPostRender() {
    if (!current || camera->targetTexture != current) return;
    Graphics::Blit(*current, previous.get(), material.get(), std::exchange(isFirst, false) ? copyPass : blendPass);
    // Left set, it would keep the camera drawing into the texture after this component is
    // disabled.
    camera->targetTexture = nullptr;
    Graphics::Blit(*previous, nullptr, material.get(), copyPass);
}

}  // namespace vantel
