/*
 * Shrinks a picture into a temporary target, then blurs it by alternating vertical and horizontal
 * passes, each reading the target that the one before it filled. `Blurred` returns the last
 * target, and `Render` stretches it over the destination.
 */
#include "engine/render/effects/Blur.h"

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

enum Pass { Downsample, BlurVertical, BlurHorizontal };
/// From a standard pass to its `SgxGaussian` twin.
constexpr int sgxPassOffset = 2;

}  // namespace

std::shared_ptr<RenderTexture> BlurEffect::Blurred(Texture& source, const BlurPostProcess& settings,
                                                   const Material* passes) {
    const int halvings = Clamp(settings.downsample, 0, 8);
    // The target has fewer pixels, so the spread shrinks with it: a `blurSize` of 3 at one halving
    // gives 1.5.
    const float spread = settings.blurSize / static_cast<float>(1 << halvings);
    const int passOffset = settings.mode == BlurMode::SgxGaussian ? sgxPassOffset : 0;

    // A copy, so that setting `_Parameter` leaves the caller's material alone.
    Material material = passes ? *passes : Material(Resources::Require<Shader>("Hidden/Legacy/Blur"));
    const auto step = [&](Texture& from, int pass, float distance) {
        material.SetVector("_Parameter", Vec4(distance, -distance, 0, 0));
        auto to = Graphics::Temporary(source.Width() >> halvings, source.Height() >> halvings);
        Graphics::Blit(from, to.get(), &material, pass);
        return to;
    };
    auto current = step(source, Downsample, spread);
    // Each round spreads one further, such as 1.5 and then 2.5. With no iterations the picture is
    // only shrunk.
    for (int iteration = 0; iteration < settings.blurIterations; ++iteration) {
        current = step(*current, BlurVertical + passOffset, spread + static_cast<float>(iteration));
        current = step(*current, BlurHorizontal + passOffset, spread + static_cast<float>(iteration));
    }
    return current;
}

void BlurEffect::Render(Texture& source, RenderTexture* destination, const BlurPostProcess& settings) {
    Graphics::Blit(*Blurred(source, settings), destination);
}

}  // namespace engine
