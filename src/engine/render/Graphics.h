#pragma once

#include <memory>
#include <optional>

#include "engine/base/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace engine {

class Material;

/// Whether something throws a shadow. The shadows of `Still` things are drawn once and kept until one of them changes.
enum class ShadowCasting { Off, Moving, Still };
VANTEL_ENUM(ShadowCasting, Off, Moving, Still);

/// One draw call.
struct DrawCall {
    Mesh* mesh = nullptr;
    IndexRange range;
    const Material* material = nullptr;
    /// From the mesh's space to the world.
    Mat4 matrix{1};
    /// Takes the place of the material's "_MainTex".
    Texture* texture = nullptr;
    /// Nothing is drawn outside these pixels of the target.
    std::optional<PixelRect> scissor;
    /// The shader's `PASS`.
    int pass = 0;
};

/// What one picture cost.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Meshes and textures sent to the device.
    int uploads = 0;
};

/// Drawing without a renderer. In a frame that draws no picture, `DrawNow` and `Blit` do nothing.
class Graphics {
public:
    /// Whether this frame's picture is being drawn at this moment.
    static bool IsDrawing();

    /// Shows a mesh for this frame, to every camera that sees `layer`.
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& matrix, std::shared_ptr<Material> material,
                         Layer layer, ShadowCasting shadows = ShadowCasting::Off);
    /// Lets a mesh throw its shadow for this frame, without showing it.
    static void DrawShadow(std::shared_ptr<Mesh> mesh, const Mat4& matrix, Layer layer, ShadowCasting shadows);

    /// Draws at once, through the camera that is drawing: for listeners of `Camera::OnDrawOverlay`.
    static void DrawNow(const DrawCall& call);

    /// Covers `destination` (the screen if null) with `source`: as it is, or as "_MainTex" of a material.
    static void Blit(Texture& source, RenderTexture* destination, const Material* material = nullptr, int pass = 0);

    /// A target for passing use, with any picture in it. It returns to a pool when the pointer is dropped.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height, int depthBits = 0, int samples = 0);

    /// What cameras without a target draw into; the window shows it at the end of the frame.
    static const std::shared_ptr<RenderTexture>& ScreenTexture();

    /// Of the last picture.
    static const DrawStatistics& Statistics();
};

}  // namespace engine
