/*
 * Packs pictures and glyphs into one square texture and remembers where they went, to answer
 * repeated requests by lookup. Insert lays them out on shelves stacked one after another from 0,
 * each filled along its width. When there is no room it sets `full` and returns nothing. Restart
 * empties the atlas, at twice the side up to a limit if asked, and earlier coordinates then lose
 * their meaning.
 */
#include "engine/canvas/drawing/CanvasAtlas.h"

#include <algorithm>

#include "engine/base/Services.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

namespace {

constexpr int largestSide = 4096;             // texels
constexpr int largestSharedArea = 300 * 300;  // texels
constexpr int largestSharedSide = 1024;
constexpr int shelfStep = 8;

void Premultiply(Bitmap& picture) {
    for (Rgba& pixel : picture.pixels) {
        const auto times = [&](std::uint8_t channel) {
            // Adding 127 rounds to the nearest: 3 at an alpha of 128 gives 2, not 1, and full
            // alpha changes nothing.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }
}

/// The picture with its outermost texels repeated once, so that filtering never reaches a neighbour.
Bitmap Framed(const Bitmap& picture) {
    Bitmap framed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.At(x, y) = picture.At(Clamp(x - 1, 0, picture.width - 1), Clamp(y - 1, 0, picture.height - 1));
        }
    }
    return framed;
}

}  // namespace

CanvasAtlas& CanvasAtlas::Shared() {
    return Services::Get<CanvasAtlas>();
}

CanvasAtlas::CanvasAtlas() {
    Restart(false);
}

void CanvasAtlas::Restart(bool grow) {
    static std::uint64_t lastGeneration = 0;
    // The counter is static, so no two restarts share a number, even those of different atlases.
    generation = ++lastGeneration;
    if (grow) side = std::min(2 * side, largestSide);
    if (!texture || texture->Width() != side) texture = std::make_shared<Texture>(side, side);
    shelves.clear();
    pictures.clear();
    glyphs.clear();
    full = false;
    const Vec2 texel = Insert(Bitmap(1, 1)).value().Center();
    white = {texel, texel};
}

std::optional<Rect> CanvasAtlas::Insert(const Bitmap& picture) {
    const Bitmap framed = Framed(picture);
    const int height = (framed.height + shelfStep - 1) / shelfStep * shelfStep;
    // A shelf may be up to a quarter taller than needed: a framed picture 30 high rounds up to 32
    // and fits shelves of 32 or 40.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 5 / 4 &&
               candidate.used + framed.width <= side;
    });
    if (shelf == shelves.end()) {
        const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
        if (bottom + height > side) {
            full = true;
            return {};
        }
        shelf = shelves.insert(shelves.end(), {bottom, height, 0});
    }
    texture->SetPixels(shelf->used, shelf->bottom, framed);
    // Steps over the frame, so that the coordinates cover the picture alone.
    const Vec2 corner(shelf->used + 1, shelf->bottom + 1);
    shelf->used += framed.width;
    return Rect::FromSize(corner / static_cast<float>(side),
                          Vec2(picture.width, picture.height) / static_cast<float>(side));
}

TextureRegion CanvasAtlas::Picture(const std::string& key, const std::function<Bitmap()>& draw) {
    if (const auto found = pictures.find(key); found != pictures.end()) return {texture, found->second};
    Bitmap picture = draw();
    Premultiply(picture);
    if (picture.width * picture.height > largestSharedArea ||
        std::max(picture.width, picture.height) > largestSharedSide) {
        // Not kept in `pictures`: a picture with a texture of its own is drawn again at each
        // request.
        return {std::make_shared<Texture>(picture)};
    }
    const auto uv = Insert(picture);
    // Without room the key stays unrecorded, so a later call tries again.
    return uv ? TextureRegion{texture, pictures[key] = *uv} : TextureRegion();
}

const AtlasGlyph& CanvasAtlas::Glyph(const FontFace& face, std::uint32_t id) {
    // The entry is made before drawing, so a glyph whose field is empty leaves an empty one and is
    // not drawn again until a restart.
    const auto [entry, isNew] = glyphs.try_emplace({&face, id});
    if (!isNew) return entry->second;
    const GlyphField field = face.Draw(id);
    if (field.distances.empty()) return entry->second;

    // The distance fills all four channels: sharpened, it is then white multiplied by its alpha, like any sprite.
    Bitmap picture(field.size.x, field.size.y);
    auto distance = field.distances.begin();
    // The field's first row goes to the picture's last, as their rows count in opposite
    // directions.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x, ++distance)
            picture.At(x, y) = {*distance, *distance, *distance, *distance};
    }
    if (const auto uv = Insert(picture)) {
        entry->second = {Rect::FromSize({field.topLeft.x, field.topLeft.y - field.size.y}, field.size), *uv};
    }
    return entry->second;
}

}  // namespace engine
