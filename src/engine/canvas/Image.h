#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace engine {

/// Shows a sprite, or without one a plain rectangle. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    /// How `fillAmount` cuts the image: from the left, from the bottom, or clockwise from the top.
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    VANTEL_NESTED_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { Change(sprite, std::move(value)); }
    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(std::shared_ptr<Sprite> value) { Change(overrideSprite, std::move(value)); }
    const std::shared_ptr<Sprite>& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    TextureRegion Picture(float pixelsPerUnit) override;
    bool IsCollapsed() const override { return hideWhenEmpty && !ActiveSprite(); }
    void OnFieldsChanged() override;

protected:
    void OnPopulateMesh(CanvasMesh& target) override;

    /// The rectangle, or the largest part of it around the pivot that has the sprite's shape.
    Rect GetDrawingDimensions(bool shouldPreserveAspect) const;
    /// Shrinks borders that would overlap in the rectangle.
    static Padding GetAdjustedBorders(const Padding& border, const Rect& rect);
    void GenerateSimpleSprite(CanvasMesh& target, bool shouldPreserveAspect);
    /// Column by column; what lies right of `shownPart` of the width is cut off.
    void GenerateSlicedSprite(CanvasMesh& target, float shownPart);

private:
    void CutToFill(CanvasMesh& target) const;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    bool preserveAspect = false;
    /// Fills the rectangle with the sprite in its own shape, and crops what is left over.
    bool cover = false;
    bool sliced = true;
    float borderScale = 1;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;
    /// Draws nothing, and takes no room in a layout group, while it has no sprite.
    bool hideWhenEmpty = false;

    float unitsPerSpritePixel = 1;
    bool wasCollapsed = false;

    VANTEL_FIELDS(Image, Graphic, sprite, preserveAspect, cover, sliced, borderScale, fillCenter, fillMethod,
                  fillAmount, fillReversed, hideWhenEmpty);
};

/// Shows a texture, such as a camera's picture, and nothing without one. The texture's colours count as multiplied by
/// their alpha, as those of a camera that clears to transparent black are.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { Change(texture, std::move(value)); }
    void SetUvRect(const Rect& value) { Change(uvRect, value); }

    TextureRegion Picture(float /*pixelsPerUnit*/) override { return {texture}; }

private:
    void OnPopulateMesh(CanvasMesh& target) override;
    void OnCloned(const Component& original, const CloneMap& map) override;

    std::shared_ptr<Texture> texture;
    Rect uvRect{Vec2(0), Vec2(1)};

    VANTEL_FIELDS(RawImage, Graphic, uvRect);
};

}  // namespace engine
