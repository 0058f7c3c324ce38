/*
 * Keeps the pixels of textures in main memory and notes which part of them has changed. Plain
 * textures take their bytes through `SetPixels`, which checks each write against the size and
 * format and widens one changed rectangle. Loading by name makes such textures from generated
 * noise or from image files. Render targets and cube maps share the base but allocate no pixel
 * bytes here.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

std::size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Red ? 1 : 4;
}

/// Value noise of five octaves that wraps around at its edges; every channel has a pattern of its own.
Bitmap TilingNoise() {
    constexpr int side = 256;
    std::vector<Vec4> sum(side * side, Vec4(0.5f));
    // The fixed seed makes the pattern the same on every run.
    Random random(7);
    float amplitude = 0.62f;
    // The cells double from 4 to 64 while the amplitude shrinks by 0.55 each time: 0.62, 0.341 and
    // so on. Coarse shapes thus dominate and fine ones only roughen them.
    for (int cells = 4; cells <= 64; cells *= 2, amplitude *= 0.55f) {
        std::vector<Vec4> lattice(static_cast<size_t>(cells) * cells);
        for (Vec4& point : lattice)
            point = (Vec4{random.Value(), random.Value(), random.Value(), random.Value()} - 0.5f) * amplitude;
        // Every cell count must divide the side, or the last pixels of each row would get nothing
        // from that octave. Here the spans run from 64 down to 4.
        const int span = side / cells;
        const auto ease = [&](int pixel) { return glm::smoothstep(0.f, 1.f, static_cast<float>(pixel % span) / span); };
        for (int y = 0; y < side; ++y) {
            const int low = y / span * cells;
            // The row after the last is the first again, which makes the edges meet. With 4 cells,
            // y = 200 lies in row 3: `low` is 12 and `high` wraps to 0.
            const int high = (y / span + 1) % cells * cells;
            const auto column = [&](int cell) {
                return glm::mix(lattice[low + cell % cells], lattice[high + cell % cells], ease(y));
            };
            for (int cell = 0; cell < cells; ++cell) {
                // Blending along y is the same for a whole cell, so it is done once for each side,
                // and the inner loop blends only along x.
                const Vec4 left = column(cell);
                const Vec4 right = column(cell + 1);
                for (int x = cell * span; x < (cell + 1) * span; ++x)
                    sum[y * side + x] += glm::mix(left, right, ease(x));
            }
        }
    }
    Bitmap bitmap(side, side);
    std::ranges::transform(sum, bitmap.pixels.begin(), [](Vec4 value) {
        return Rgba::From({value.x, value.y, value.z, value.w});
    });
    return bitmap;
}

}  // namespace

PixelRect PixelRect::United(const PixelRect& other) const {
    // An empty rectangle must not take part, since its position would stretch the union. Otherwise
    // the gap between two rectangles is included: x 10 to 15 and x 20 to 25 give 10 to 25.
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

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& name) {
    if (name == "builtin:noise") {
        // The noise is computed at the first request and kept, but each call makes a texture of
        // its own from it.
        static const Bitmap noise = TilingNoise();
        auto texture = std::make_shared<Texture>(noise, true);
        texture->wrap = TextureWrap::Repeat;
        texture->anisoLevel = 8;
        return texture;
    }
    // The order matters where both folders hold the name: the icon wins.
    for (const std::string_view folder : {"icons", "models"}) {
        if (const auto file = Resources::Find(folder, name, {".svg", ".png"})) {
            return std::make_shared<Texture>(Bitmap::Load(*file), true);
        }
    }
    return nullptr;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1));
    return white;
}

void Texture::SetPixels(const PixelRect& region, std::span<const std::uint8_t> rows) {
    if (region.IsEmpty()) return;
    const std::size_t pixelSize = BytesPerPixel(format);
    const std::size_t rowSize = pixelSize * region.width;
    const PixelRect whole{0, 0, width, height};
    // A region lies inside exactly when uniting it with the whole changes nothing. In a texture 4
    // wide, x = 2 with width 3 would widen the whole to 5 and throws. The byte count must match
    // exactly as well; too many bytes are refused like too few.
    if (kind != Kind::Plain || whole.United(region) != whole || rows.size() != rowSize * region.height) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    for (int row = 0; row < region.height; ++row) {
        // Rows in the texture are `width` pixels apart, while those passed in are packed. With
        // width 100 and four bytes a pixel, x = 10 and y = 2 start at byte (200 + 10) * 4 = 840.
        // The cast keeps the product from overflowing an int.
        const std::size_t start = (static_cast<std::size_t>(region.y + row) * width + region.x) * pixelSize;
        std::ranges::copy(rows.subspan(row * rowSize, rowSize), &pixels[start]);
    }
    changed = changed.United(region);
}

void Texture::SetPixels(int x, int y, const Bitmap& bitmap) {
    SetPixels({x, y, bitmap.width, bitmap.height},
              {reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Rgba)});
}

// Only whether `depthBits` is positive is kept, so 16 and 24 give the same target. A sample count
// of 1 is stored as 0, so that both mean no multisampling.
RenderTexture::RenderTexture(int columns, int rows, int depthBits, int sampleCount, TextureFormat pixelFormat)
    : Texture(Kind::Target, columns, rows, pixelFormat),
      hasDepth(depthBits > 0),
      samples(sampleCount > 1 ? sampleCount : 0) {}

Cubemap::Cubemap(int faceSize) : Texture(Kind::Cube, faceSize, faceSize, TextureFormat::Rgba) {}

}  // namespace engine
