/*
 * Finds a picture file by name and turns it into atlas regions on demand. `Region` translates the
 * density asked for into a whole-number level, and `Draw` makes the picture of that level when the
 * atlas calls for it. The regions stay in `levels` until the atlas has a new generation. An SVG
 * picture is rendered from its file for each level, while a bitmap is only ever halved.
 */
#include "engine/canvas/Sprite.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/canvas/drawing/CanvasAtlas.h"

namespace engine {

namespace {

constexpr std::string_view flagPrefix = "flags/";
constexpr std::string_view flagFolder = "/usr/share/iso-flags-png-320x240";
constexpr float largestSide = 2048;  // texels
constexpr float smallestSide = 8;

// Exactly two letters from a to z pass, so no slash or dot can get into the path. Capitals fail
// here, which is why the caller lowers the case first.
std::optional<std::filesystem::path> FindFlag(std::string_view code) {
    const auto isLetter = [](char character) { return character >= 'a' && character <= 'z'; };
    if (code.size() != 2 || !std::ranges::all_of(code, isLetter)) return {};
    auto file = std::filesystem::path(flagFolder) / (std::string(code) + ".png");
    return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
}

/// Each level has 1.41 times the density of the one below; level 0 is the sprite's own.
float DensityOf(int level) {
    return std::exp2(static_cast<float>(level) / 2);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    auto file = Resources::Find("icons", name, {".svg", ".png"});
    if (!file) file = Resources::Find("models", name, {".png"});
    if (!file && name.starts_with(flagPrefix)) file = FindFlag(ToLower(name.substr(flagPrefix.size())));
    if (!file) return nullptr;

    const std::string stem = file->stem().string();
    std::shared_ptr<Sprite> sprite(file->extension() == ".svg" ? new Sprite(stem, *file)
                                                               : new Sprite(Bitmap::Load(*file), {}, stem));
    // Replaces the number that the bitmap constructor gave, and fills the key that the SVG
    // constructor left empty.
    sprite->key = file->string();
    return sprite;
}

Sprite::Sprite(Bitmap picture, Padding sliceBorder, std::string spriteName)
    : name(std::move(spriteName)),
      size(picture.width, picture.height),
      border(sliceBorder),
      bitmap(std::move(picture)) {
    // Each sprite made from a bitmap gets its own number, so two with the same name do not share
    // an atlas picture.
    static std::uint64_t count = 0;
    key = std::to_string(++count);
}

Sprite::Sprite(std::string spriteName, std::filesystem::path svgFile)
    : name(std::move(spriteName)), svg(std::move(svgFile)) {
    const DataNode root = DataNode::Load(svg);
    root.Blame("svg", [&] {
        const Vec2 viewed = Rect::Parse(root.Text("viewBox", "0 0 0 0")).Size();
        const auto length = [&](std::string_view attribute, float fallback) {
            return root.Find(attribute) ? ParseFloat(ReplaceAll(root.Text(attribute), "px", "")) : fallback;
        };
        size = {length("width", viewed.x), length("height", viewed.y)};
        border = Padding::Parse(root.Text("data-border", "0"));
    });
    // The negated comparison also refuses NaN. `Region` divides by the longer side, so it must not
    // be 0.
    if (root.name != "svg" || !(size.x >= 1 && size.y >= 1)) root.Fail("this is no SVG picture with a size");
}

Bitmap Sprite::Draw(int level) const {
    if (!svg.empty()) return Bitmap::LoadSvg(svg, CeilToInt(size.x * DensityOf(level)));
    Bitmap picture = bitmap;
    // Two levels make a factor of 2, so each halving uses up two: level -4 halves twice. `Region`
    // passes only even levels up to 0 for a bitmap.
    for (; level < 0; level += 2) picture = picture.Halved();
    return picture;
}

TextureRegion Sprite::Region(float density) {
    CanvasAtlas& atlas = CanvasAtlas::Shared();
    if (atlasGeneration != atlas.Generation()) levels.clear();
    atlasGeneration = atlas.Generation();

    const float side = std::max(size.x, size.y);
    constexpr float tolerance = 0.1f;  // of a level: a trace of magnification is not worth twice the texels
    // Rounds up to the next level. Density 1.5 gives 1.17 - 0.1, so level 2 with density 2;
    // density 1.03 gives 0.09 - 0.1, so level 0. The clamp keeps the longer side between the two
    // limits.
    int level = CeilToInt(2 * std::log2(Clamp(density, smallestSide / side, largestSide / side)) - tolerance);
    // A bitmap can only be halved.
    if (svg.empty()) level = std::min(0, level + (level & 1));

    // The entry exists before the drawing starts. If that fails, the empty region stays and is
    // returned until `levels` is cleared.
    const auto [entry, isNew] = levels.try_emplace(level);
    if (isNew) {
        Guarded(name, [&, &region = entry->second] {
            region = atlas.Picture(fmt::format("{}@{}", key, level), [&] { return Draw(level); });
        });
    }
    return entry->second;
}

}  // namespace engine
