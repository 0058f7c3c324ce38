/*
 * Turns a sprite or a texture into quads in the object's space. Image picks a plain, cropped or
 * nine-sliced layout, and then cuts the finished triangles down to the fill amount. Building the
 * mesh also records how many units one sprite pixel covers, which Picture uses to choose a sharp
 * enough region, so the mesh has to be built before the picture is asked for.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/layout/Layout.h"

namespace engine {

void Image::SetNativeSize() {
    if (ActiveSprite()) Rectangle().SetSize(ActiveSprite()->Size());
}

TextureRegion Image::Picture(float pixelsPerUnit) {
    return ActiveSprite() ? ActiveSprite()->Region(pixelsPerUnit * unitsPerSpritePixel)
                          : Graphic::Picture(pixelsPerUnit);
}

void Image::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    RectTransform* rectangle = RectTransform::Of(Host());
    // A layout has to run again only when the image starts or stops being collapsed, not after
    // every change of a field.
    if (std::exchange(wasCollapsed, IsCollapsed()) != IsCollapsed() && rectangle) Layout::MarkDirty(*rectangle);
}

void Image::OnPopulateMesh(CanvasMesh& target) {
    if (Rectangle().LocalRect().IsEmpty()) return;
    if (!ActiveSprite()) {
        if (!hideWhenEmpty) Graphic::OnPopulateMesh(target);
    } else if (sliced && ActiveSprite()->HasBorder() && !preserveAspect && !cover) {
        // The whole width is generated, because CutToFill handles the fill for every kind of
        // image.
        GenerateSlicedSprite(target, 1);
    } else {
        GenerateSimpleSprite(target, preserveAspect);
    }
    if (fillMethod != FillMethod::None && fillAmount < 1) CutToFill(target);
}

Rect Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
    const Rect& rect = Rectangle().LocalRect();
    if (!shouldPreserveAspect || !ActiveSprite()) return rect;
    const Vec2 scale = rect.Size() / ActiveSprite()->Size();
    // The smaller scale makes the sprite fit both ways: 50 by 50 in a rectangle of 200 by 100 has
    // scales 4 and 2, and is drawn 100 by 100.
    const Vec2 size = ActiveSprite()->Size() * std::min(scale.x, scale.y);
    return Rect::FromSize(-Rectangle().Pivot() * size, size);
}

Padding Image::GetAdjustedBorders(const Padding& border, const Rect& rect) {
    Vec2 scale(1);
    for (const RectAxis axis : {Horizontal, Vertical}) {
        const float both = border.Total()[axis];
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, so they meet without
        // crossing. Each axis shrinks by itself.
        if (both != 0 && both > rect.Size()[axis]) scale[axis] = rect.Size()[axis] / both;
    }
    return border.Scaled(scale);
}

void Image::GenerateSimpleSprite(CanvasMesh& target, bool shouldPreserveAspect) {
    const Rect rect = GetDrawingDimensions(shouldPreserveAspect);
    const Vec2 scale = rect.Size() / ActiveSprite()->Size();
    unitsPerSpritePixel = std::max(scale.x, scale.y);
    // With `cover`, the larger scale fills the rectangle and the other axis is cropped evenly.
    // Scales of 4 and 2 show all of the width and half of the height, from v 0.25 to 0.75.
    const Vec2 shown = cover && unitsPerSpritePixel > 0 ? scale / unitsPerSpritePixel : Vec2(1);
    target.AddQuad(rect, color, Rect::FromSize((1.0f - shown) * 0.5f, shown));
}

void Image::GenerateSlicedSprite(CanvasMesh& target, float shownPart) {
    const Rect& rect = Rectangle().LocalRect();
    const Padding& border = ActiveSprite()->Border();
    const Rect inner = GetAdjustedBorders(border.Scaled(Vec2(borderScale)), rect).Shrink(rect);
    const Rect innerUv = border.Scaled(1.0f / ActiveSprite()->Size()).Shrink({Vec2(0), Vec2(1)});
    const std::array stops{rect.min, inner.min, inner.max, rect.max};
    const std::array uvStops{Vec2(0), innerUv.min, innerUv.max, Vec2(1)};
    unitsPerSpritePixel = borderScale;

    const float fillX = Lerp(rect.min.x, rect.max.x, shownPart);
    for (int column = 0; column < 3; ++column) {
        // Columns beyond the fill shrink to no width. With a width of 100, borders of 20 and a
        // shown part of 0.5, the middle column ends at 50 instead of 80, with its u halfway, and
        // the last one runs from 50 to 50.
        const float right = std::min(stops[column + 1].x, fillX);
        const float left = std::min(stops[column].x, right);
        const float shown = InverseLerp(stops[column].x, stops[column + 1].x, right);
        const float rightU = Lerp(uvStops[column].x, uvStops[column + 1].x, shown);
        for (int row = 0; row < 3; ++row) {
            if (!fillCenter && column == 1 && row == 1) continue;
            target.AddQuad({{left, stops[row].y}, {right, stops[row + 1].y}}, color,
                           {{uvStops[column].x, uvStops[row].y}, {rightU, uvStops[row + 1].y}});
        }
    }
}

void Image::CutToFill(CanvasMesh& target) const {
    // The target is left empty here, so a fill of zero draws nothing and the cut pieces do not mix
    // with the whole triangles.
    const CanvasMesh whole = std::exchange(target, {});
    if (fillAmount <= 0) return;
    const Rect bounds = whole.Bounds();
    const float side = fillReversed ? -1 : 1;
    for (std::size_t i = 0; i < whole.TriangleCount(); ++i) {
        CanvasPolygon polygon = whole.Triangle(i);
        if (fillMethod == FillMethod::Radial) {
            // A sector wider than a half turn is not convex, so each half is cut by itself.
            const float angle = 2 * pi * fillAmount;
            // Points to the side that lies before the sector's end. A clockwise fill of 0.25 gives
            // (0, 1), which together with the cut to the right half leaves the top right quarter.
            const Vec2 beforeEnd(-side * std::cos(angle), std::sin(angle));
            if (fillAmount > 0.5f) {
                CanvasPolygon firstHalf = polygon;
                firstHalf.Cut(bounds.Center(), {side, 0});
                target.AddPolygon(firstHalf);
            }
            polygon.Cut(bounds.Center(), {fillAmount > 0.5f ? -side : side, 0});
            polygon.Cut(bounds.Center(), beforeEnd);
        } else {
            const Vec2 inward = fillMethod == FillMethod::Horizontal ? Vec2(-side, 0) : Vec2(0, -side);
            // A fill of 0.25 cuts at a quarter and keeps what is below it; reversed, it cuts at
            // 0.75 and keeps what is above.
            polygon.Cut(Lerp(bounds.min, bounds.max, fillReversed ? 1 - fillAmount : fillAmount), inward);
        }
        target.AddPolygon(polygon);
    }
}

void RawImage::OnPopulateMesh(CanvasMesh& target) {
    if (texture) target.AddQuad(Rectangle().LocalRect(), color, uvRect);
}

void RawImage::OnCloned(const Component& original, const CloneMap& /*map*/) {
    // The texture is not among the listed fields, so a clone gets it here, shared with the
    // original.
    texture = static_cast<const RawImage&>(original).texture;
}

}  // namespace engine
