#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/canvas/Anchors.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture for the canvas. It is drawn into the atlas when it is first shown, at the size it is shown in.
class Sprite {
public:
    /// An SVG or PNG file of icons/ or else of models/, or "flags/<country code>". An SVG file gives its nine-slice
    /// border as the attribute data-border of its root.
    static std::shared_ptr<Sprite> LoadAsset(const std::string& name);

    explicit Sprite(Bitmap picture, Padding sliceBorder = {}, std::string spriteName = {});

    const std::string& Name() const { return name; }
    /// In the sprite's own pixels, as is the border.
    Vec2 Size() const { return size; }
    const Padding& Border() const { return border; }
    bool HasBorder() const { return border != Padding(); }

    /// The picture with at least `density` texels for each of its own pixels, as far as it has that many.
    TextureRegion Region(float density);

private:
    Sprite(std::string spriteName, std::filesystem::path svgFile);

    Bitmap Draw(int level) const;

    std::string name;
    /// What the atlas knows it by.
    std::string key;
    Vec2 size{0};
    Padding border;
    std::filesystem::path svg;
    Bitmap bitmap;

    std::map<int, TextureRegion> levels;
    std::uint64_t atlasGeneration = 0;
};

}  // namespace engine
