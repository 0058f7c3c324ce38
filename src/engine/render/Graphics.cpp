/*
 * Offers drawing without a renderer on top of `RenderWorld`. `DrawMesh` and `DrawShadow` only
 * queue a submission there, while `DrawNow` and `Blit` use its device at once and do nothing
 * without one. `Blit` either lets the device copy or draws one large triangle, with a material and
 * view that all blits share.
 */
#include "engine/render/Graphics.h"

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

struct BlitAssets {
    BlitAssets() {
        // One triangle that reaches beyond the target has no seam along the diagonal.
        MeshData& data = triangle.Edit();
        // The corners land at (-1, -1), (-1, 3) and (3, -1). The target spans -1 to 1, so it is
        // fully covered, with uv running from 0 to 1 across it.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 2), Vec2(2, 0)})
            data.vertices.push_back({.position = Vec3(uv * 2.f - 1.f, 0), .uv = uv});
        data.indices = {0, 1, 2};
    }

    Mesh triangle;
    std::shared_ptr<Material> copy = Resources::Require<Material>("Blit");
    // Kept from blit to blit, so that a picture's effects allocate nothing once they have run.
    Material cover;
    GlDevice::View view;
};

}  // namespace

bool Graphics::IsDrawing() {
    return RenderWorld::Get().device != nullptr;
}

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& matrix, std::shared_ptr<Material> material, Layer layer,
                        ShadowCasting shadows) {
    if (mesh) RenderWorld::Get().submissions.push_back({std::move(mesh), matrix, std::move(material), layer, shadows});
}

void Graphics::DrawShadow(std::shared_ptr<Mesh> mesh, const Mat4& matrix, Layer layer, ShadowCasting shadows) {
    // The null material marks the submission as one that throws a shadow but is not shown.
    DrawMesh(std::move(mesh), matrix, nullptr, layer, shadows);
}

void Graphics::DrawNow(const DrawCall& call) {
    const RenderWorld& world = RenderWorld::Get();
    // The device is not checked here: `overlayView` may be set only while there is one.
    if (world.overlayView && call.mesh && call.material) world.device->Draw(call, *world.overlayView);
}

void Graphics::Blit(Texture& source, RenderTexture* destination, const Material* material, int pass) {
    GlDevice* device = RenderWorld::Get().device;
    if (!device) return;
    RenderTexture& target = destination ? *destination : *ScreenTexture();
    auto* rendered = dynamic_cast<RenderTexture*>(&source);
    // The direct copy needs a render texture as source and a target without samples; other blits
    // are drawn.
    if (!material && rendered && target.Samples() == 0) return device->Copy(*rendered, target);

    auto& assets = Services::Get<BlitAssets>();
    Material& cover = assets.cover;
    // Works on a copy, so that the settings below do not reach the caller's material.
    cover = material ? *material : *assets.copy;
    cover.depthTest = false;
    cover.cull = CullMode::Off;
    GlDevice::View& view = assets.view;
    view.values.Clear();
    // The triangle's positions are clip coordinates already, so the identity leaves them in place.
    view.values.SetMatrix("_VP", Mat4(1));
    view.values.SetVector("_MainTexel", Vec4(1.f / source.Width(), 1.f / source.Height(), 0, 0));
    view.values.SetVector("_TargetSize",
                          Vec4(target.Width(), target.Height(), 1.f / target.Width(), 1.f / target.Height()));
    device->Bind(target);
    device->Draw({.mesh = &assets.triangle,
                  .range = assets.triangle.SubMesh(0),
                  .material = &cover,
                  .texture = &source,
                  .pass = pass},
                 view);
    device->Unbind();
    // Nothing that the material or the view points at, such as a temporary target, is held beyond the blit.
    cover.Clear();
    // `cover` outlives the blit, so it would otherwise keep the shader alive until the next one.
    cover.shader.reset();
    view.values.Clear();
}

std::shared_ptr<RenderTexture> Graphics::Temporary(int width, int height, int depthBits, int samples) {
    return RenderWorld::Get().Temporary(width, height, depthBits, samples);
}

const std::shared_ptr<RenderTexture>& Graphics::ScreenTexture() {
    return RenderWorld::Get().ScreenTexture();
}

const DrawStatistics& Graphics::Statistics() {
    // Static, because a reference to it is returned; it reads as zeros while no device is current.
    static const DrawStatistics none;
    return GlDevice::Current() ? GlDevice::Current()->statistics : none;
}

}  // namespace engine
