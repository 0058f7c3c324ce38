#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class GlMesh;
class GlProgram;
class GlTexture;
class Shader;

/// The only class that the rest of the renderer asks to draw. It uploads meshes, textures and shaders as they are
/// first needed. It lives no longer than its OpenGL ES 3.0 context.
class GlDevice {
public:
    /// What a camera adds to each of its draw calls.
    struct View {
        /// Looked at after the material's values and before the global ones.
        ShaderValues values;
        /// The projection turns the picture upside down, and with it the order of the corners.
        bool flipped = false;
    };

    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    /// Null without a display.
    static GlDevice* Current() { return current; }
    /// Tells this device from those before it, whose objects went with them.
    int Generation() const { return generation; }
    const std::string& Name() const { return name; }
    bool CanMultisample() const { return maxSamples > 1; }

    /// The following calls draw into `target`.
    void Bind(RenderTexture& target);
    /// Ends the drawing into a target, which may then be read or destroyed.
    void Unbind();
    void Clear(std::optional<Color> color, bool depth);
    void Draw(const DrawCall& call, const View& view);

    /// Stretches `source` over `destination`, which must not be multisampled; over one face if that is a cubemap.
    void Copy(RenderTexture& source, Texture& destination, int face = 0);
    /// Copies a region between two depth textures of one size.
    void CopyDepth(RenderTexture& source, RenderTexture& destination, const PixelRect& region);
    void CopyToWindow(RenderTexture& source, int width, int height);
    Bitmap Read(RenderTexture& source);
    /// Returns when everything has been drawn.
    void Finish();
    /// After a picture has been shown.
    void EndPicture();

    DrawStatistics statistics;

private:
    struct State;

    template <class T>
    T* Resident(const std::unique_ptr<GpuObject>& object) const;
    GlMesh& Prepare(Mesh& mesh);
    GlTexture& Prepare(Texture& texture);
    GlProgram& Prepare(Shader& shader, KeywordMask keywords, int pass);
    void UploadPixels(Texture& texture, bool whole);
    void SetUniforms(GlProgram& program, const DrawCall& call, const View& view);
    void BindSampler(int unit, bool cube, Texture* texture);
    void SetRenderState(const DrawCall& call, const View& view);
    void Transfer(unsigned from, unsigned to, const PixelRect& source, const PixelRect& destination,
                  bool depth = false);
    /// The following calls draw into `framebuffer`, the next of them `triangles` with the textures read.
    void Begin(unsigned framebuffer, std::uint32_t triangles = 0);
    /// Ends the batch of drawing that the renderer has been given.
    void Seal();

    static GlDevice* current;

    int generation;
    std::string name;
    /// Drawn in software, on threads of the renderer's own.
    bool software;
    int maxSamples = 0;
    float maxAnisotropy = 1;
    /// What the batch being drawn goes into, if there is one.
    std::optional<unsigned> unsealed;
    std::unique_ptr<State> state;
};

}  // namespace engine
