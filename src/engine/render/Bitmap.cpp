/*
 * Moves pictures between files, SDL surfaces and `Bitmap`, and halves them for mip levels. The
 * loading methods pass what SDL_image decodes to `ToBitmap`, which brings it to one pixel format
 * and puts the bottom row first; `SavePng` reverses the rows again. Failures leave as exceptions.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr int largestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. A null result of an SDL call may be passed straight in, while
// SDL still holds the error text that belongs to it.
Surface Checked(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface)
        throw std::runtime_error(fmt::format("{}: not a readable picture: {}", file.string(), SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

Bitmap ToBitmap(const Surface& decoded, const std::filesystem::path& file) {
    // RGBA32 means the byte order r, g, b, a on every platform, as in `Rgba`, so whole rows can be
    // copied.
    const Surface surface = Checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Surfaces start with the top row: of 3 rows, the first goes to y = 2. Rows may be padded,
    // hence the steps of `pitch`.
    for (int y = bitmap.height - 1; y >= 0; --y, row += surface->pitch) {
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Rgba));
    }
    return bitmap;
}

// Negative values and NaN fail the comparison and give 0; 0.5 gives 127.5, rounded to 128.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.f) * 255)) : 0;
}

}  // namespace

Rgba Rgba::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Rgba::ToColor() const {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

Bitmap::Bitmap(int columns, int rows, Rgba fill) : width(columns), height(rows) {
    if (columns <= 0 || rows <= 0 || columns > largestSide || rows > largestSide) {
        throw std::length_error(fmt::format("a picture cannot be {} x {} pixels", columns, rows));
    }
    pixels.assign(static_cast<std::size_t>(columns) * rows, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    // The stream reads the caller's bytes in place, and is closed by `IMG_Load_RW` even when
    // decoding fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return ToBitmap(Checked(IMG_Load_RW(source, /*freesrc=*/1), "download"), "download");
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    return ToBitmap(Checked(IMG_Load(file.c_str()), file), file);
}

Bitmap Bitmap::LoadSvg(const std::filesystem::path& file, int columns) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    // With height 0, SDL_image derives the height from the drawing's proportions.
    SDL_Surface* drawn = stream ? IMG_LoadSizedSVG_RW(stream.get(), std::clamp(columns, 1, largestSide), 0) : nullptr;
    return ToBitmap(Checked(drawn, file), file);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), file);
    auto* row = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = height - 1; y >= 0; --y, row += surface->pitch) {
        std::memcpy(row, &pixels[static_cast<std::size_t>(y) * width], width * sizeof(Rgba));
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), SDL_GetError()));
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            glm::ivec3 color(0);
            int weight = 0;
            int alpha = 0;
            for (int corner = 0; corner < 4; ++corner) {
                // The clamp repeats the only column or row of a picture one pixel wide or high. Of
                // a larger odd size, the last one is left out.
                const Rgba pixel =
                    At(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1));
                // A clear pixel counts a little, so that four of them keep the colour they had.
                const int share = pixel.a * 16 + 1;
                color += glm::ivec3(pixel.r, pixel.g, pixel.b) * share;
                weight += share;
                alpha += pixel.a;
            }
            // Half the divisor is added to round to nearest. One opaque red pixel among three
            // clear black ones gives (255 * 4081 + 2042) / 4084 = 255, still full red, with alpha
            // (255 + 2) / 4 = 64.
            const glm::u8vec3 mean((color + weight / 2) / weight);
            half.At(x, y) = {mean.x, mean.y, mean.z, static_cast<std::uint8_t>((alpha + 2) / 4)};
        }
    }
    return half;
}

}  // namespace engine
