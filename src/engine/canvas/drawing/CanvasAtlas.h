#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/canvas/CanvasMesh.h"
#include "engine/render/Bitmap.h"

namespace engine {

class FontFace;

struct AtlasGlyph {
    /// Around the pen, in texels of the glyph's field. Empty for a glyph without a shape.
    Rect texels{Vec2(0), Vec2(0)};
    Rect uv{Vec2(0), Vec2(0)};
};

/// The one texture that holds the glyphs and all but the largest sprites, so that a window needs few draw calls. It
/// fills as things are first shown; when it is full, it starts again with what the picture then needs.
class CanvasAtlas {
public:
    static CanvasAtlas& Shared();
    CanvasAtlas();

    TextureRegion Whole() const { return {texture}; }
    /// A single white texel.
    TextureRegion White() const { return {texture, white}; }
    /// A large picture gets a texture of its own, which its caller keeps. No texture comes back if the atlas is full.
    TextureRegion Picture(const std::string& key, const std::function<Bitmap()>& draw);
    const AtlasGlyph& Glyph(const FontFace& face, std::uint32_t id);

    /// Whether something found no room.
    bool IsFull() const { return full; }
    /// Empties the atlas. With `grow` it becomes twice as wide and high, if devices can hold that.
    void Restart(bool grow);
    /// Regions are good for one generation.
    std::uint64_t Generation() const { return generation; }

private:
    struct Shelf {
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<Rect> Insert(const Bitmap& picture);

    int side = 2048;
    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    Rect white;
    std::unordered_map<std::string, Rect> pictures;
    std::map<std::pair<const FontFace*, std::uint32_t>, AtlasGlyph> glyphs;
    std::uint64_t generation = 0;
    bool full = false;
};

}  // namespace engine
