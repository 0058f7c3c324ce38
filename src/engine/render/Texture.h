#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"

namespace engine {

/// Whole pixels, counted from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// The smallest rectangle around both.
    PixelRect United(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// `Red` has one byte a pixel, which a shader reads as `.r`. `Depth` is for shadow maps.
enum class TextureFormat { Rgba, Red, Depth };

enum class TextureWrap { Clamp, Repeat };
VANTEL_ENUM(TextureWrap, Clamp, Repeat);

/// A picture that shaders can read; (0, 0) is its bottom left corner. It needs no graphics device until it is drawn.
class Texture : public Counted<Texture> {
public:
    /// Starts out as zeroes.
    Texture(int columns, int rows, TextureFormat pixelFormat = TextureFormat::Rgba);
    explicit Texture(const Bitmap& bitmap, bool withMipmaps = false);
    virtual ~Texture();

    /// A PNG or SVG file of assets/icons or assets/models, or "builtin:noise", a soft noise that tiles.
    static std::shared_ptr<Texture> LoadAsset(const std::string& name);
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }

    /// Replaces a region by tightly packed rows, the bottom one first. Only what has changed is uploaded again.
    void SetPixels(const PixelRect& region, std::span<const std::uint8_t> rows);
    void SetPixels(int x, int y, const Bitmap& bitmap);

    TextureWrap wrap = TextureWrap::Clamp;
    /// Bilinear filtering; without it, the nearest pixel.
    bool smooth = true;
    bool mipmaps = false;
    /// 1 to 16: how sharp the texture stays at a grazing angle.
    int anisoLevel = 1;

protected:
    enum class Kind { Plain, Target, Cube };
    Texture(Kind textureKind, int columns, int rows, TextureFormat pixelFormat);

private:
    friend class GlDevice;

    Kind kind;
    int width;
    int height;
    TextureFormat format;
    std::vector<std::uint8_t> pixels;
    PixelRect changed;
    std::unique_ptr<GpuObject> gpu;
};

/// A texture that cameras and blits draw into. It keeps its picture from frame to frame, and starts out clear.
class RenderTexture : public Texture {
public:
    /// `sampleCount` above 1 smooths the edges of what is drawn.
    RenderTexture(int columns, int rows, int depthBits = 0, int sampleCount = 0,
                  TextureFormat pixelFormat = TextureFormat::Rgba);

    bool HasDepth() const { return hasDepth; }
    int Samples() const { return samples; }

private:
    bool hasDepth;
    int samples;
};

/// Six square pictures around a point, in the order +x, -x, +y, -y, +z, -z; see `Camera::RenderToCubemap`.
class Cubemap : public Texture {
public:
    static constexpr int faceCount = 6;
    static constexpr int allFaces = 63;
    /// Every OpenGL ES 3.0 device can hold faces of this size.
    static constexpr int maxSize = 2048;

    explicit Cubemap(int faceSize);
};

}  // namespace engine
