#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Red ? 1 : 4;
}

}  // namespace

PixelRect PixelRect::United(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Texture::Texture(Kind textureKind, int columns, int rows, TextureFormat pixelFormat)
    : kind(textureKind), width(columns), height(rows), format(pixelFormat) {
    if (columns <= 0 || rows <= 0) throw std::invalid_argument("a texture needs at least one pixel");
}

Texture::Texture(int columns, int rows, TextureFormat pixelFormat) : Texture(Kind::Plain, columns, rows, pixelFormat) {
    pixels.resize(BytesPerPixel(format) * columns * rows);
}

Texture::Texture(const Bitmap& bitmap, bool withMipmaps) : Texture(bitmap.width, bitmap.height) {
    mipmaps = withMipmaps;
    SetPixels(0, 0, bitmap);
}

Texture::~Texture() = default;

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1));
    return white;
}

void Texture::SetPixels(const PixelRect& region, std::span<const std::uint8_t> rows) {
    if (region.IsEmpty()) return;
    const std::size_t pixelSize = BytesPerPixel(format);
    const std::size_t rowSize = pixelSize * region.width;
    const PixelRect whole{0, 0, width, height};
    if (kind != Kind::Plain || whole.United(region) != whole || rows.size() != rowSize * region.height) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    for (int row = 0; row < region.height; ++row) {
        const std::size_t start = (static_cast<std::size_t>(region.y + row) * width + region.x) * pixelSize;
        std::ranges::copy(rows.subspan(row * rowSize, rowSize), &pixels[start]);
    }
    changed = changed.United(region);
}

void Texture::SetPixels(int x, int y, const Bitmap& bitmap) {
    SetPixels({x, y, bitmap.width, bitmap.height},
              {reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Rgba)});
}

RenderTexture::RenderTexture(int columns, int rows, int depthBits, int sampleCount, TextureFormat pixelFormat)
    : Texture(Kind::Target, columns, rows, pixelFormat),
      hasDepth(depthBits > 0),
      samples(sampleCount > 1 ? sampleCount : 0) {}

Cubemap::Cubemap(int faceSize) : Texture(Kind::Cube, faceSize, faceSize, TextureFormat::Rgba) {}

}  // namespace engine
