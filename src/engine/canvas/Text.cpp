/*
 * Turns a string into glyph quads in two cached steps. `Shaped` depends on the wording alone, and
 * `Arranged` also on the rectangle, the alignment and the limits for shrinking. A change of
 * wording drops both results, while a change of the rectangle drops only the arrangement; each is
 * rebuilt when next asked for. Mesh, links and caret all read the same arrangement, so they agree
 * on where a glyph stands.
 */
#include "engine/canvas/Text.h"

#include <algorithm>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/drawing/CanvasAtlas.h"
#include "engine/canvas/layout/Layout.h"

namespace engine {

namespace {

/// The room around a glyph's shape that its smooth edge needs, enough for text 14 pixels high.
constexpr float fringeTexels = 2.5f;

/// Adds every glyph, moved by `offset` and grown by `grownBy`, both in ems.
template <class ColorOf>
void AddGlyphs(CanvasMesh& mesh, const TextLayout& layout, Vec2 origin, Vec2 offset, float grownBy, ColorOf colorOf) {
    constexpr float spread = GlyphField::spreadTexels;
    // Growth stops where the field would have no room left for the smooth edge.
    const float grownTexels = Clamp(grownBy * GlyphField::emTexels, 0, spread - fringeTexels);
    // The margin of the field that this quad can do without. With a spread of 8 and a growth of 2
    // texels it would be 8 - 2 - 2.5 = 3.5 on each side.
    const Vec2 unused(spread - grownTexels - fringeTexels);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.face) continue;
        const AtlasGlyph& drawn = CanvasAtlas::Shared().Glyph(*glyph.face, glyph.id);
        // A glyph without a shape needs no quad, and its size would be a divisor below.
        if (drawn.texels.IsEmpty()) continue;
        const float unitsPerTexel = glyph.size / GlyphField::emTexels;
        const Vec2 pen = origin + glyph.pen + offset * glyph.size;
        // The same margin in atlas coordinates, so that trimming the quad does not stretch the
        // glyph.
        const Vec2 unusedUv = unused * drawn.uv.Size() / drawn.texels.Size();
        mesh.AddQuad(
            {pen + (drawn.texels.min + unused) * unitsPerTexel, pen + (drawn.texels.max - unused) * unitsPerTexel},
            colorOf(glyph), {drawn.uv.min + unusedUv, drawn.uv.max - unusedUv});
        for (CanvasVertex& corner : std::span(mesh.vertices).last(4)) {
            // 0.5 is the edge of the shape itself, and a lower value moves it outwards. With a
            // spread of 8, a growth of 2 texels gives 0.5 - 2/16 = 0.375.
            corner.edge = 0.5f - grownTexels / (2 * spread);
            corner.ramp = 2 * spread * unitsPerTexel;
        }
    }
}

Vec2 TopLeft(const Rect& rect) {
    return {rect.min.x, rect.max.y};
}

}  // namespace

// Runs on every access to the shaped text as well as after field changes, so a new answer from
// `UsesFontKerning` is noticed too. Alignment and smallest font size are not compared, as the
// preferred size does not depend on them.
void Text::NoteWording() {
    Wording now{text, font, fontSize, letterSpacing, lineSpacing, richText, wrap, UsesFontKerning()};
    if (now == wording) return;
    wording = std::move(now);
    shaped.reset();
    layout.reset();
    if (RectTransform* rectangle = RectTransform::Of(Host())) Layout::MarkDirty(*rectangle);
}

const ShapedText& Text::Shaped() {
    NoteWording();
    if (!shaped) {
        shaped.emplace(richText ? RichText::Parse(text, fontSize) : RichText::Plain(text), Font::Named(font),
                       letterSpacing, wording.kerning);
    }
    return *shaped;
}

float Text::PreferredSize(RectAxis axis) {
    if (text.empty()) return 0;
    // Both font sizes are the same, so the preferred size is that of the text before any
    // shrinking.
    TextBox box{.fontSize = fontSize, .minFontSize = fontSize, .lineSpacing = lineSpacing, .wrap = wrap};
    if (axis == Vertical && Rectangle().Width() > 0) box.size.x = Rectangle().Width();
    return Shaped().Arrange(box).size[axis];
}

const TextLayout& Text::Arranged() {
    const ShapedText& glyphs = Shaped();
    if (!layout) {
        layout = glyphs.Arrange({.size = glm::max(Rectangle().Size(), Vec2(0)),
                                 .alignment = AlignmentOf(align),
                                 .fontSize = fontSize,
                                 .minFontSize = minFontSize > 0 ? minFontSize : fontSize,
                                 .lineSpacing = lineSpacing,
                                 .wrap = wrap && Rectangle().Width() > 0,
                                 .ellipsis = ellipsis});
        // Runs once for each arrangement, so moved glyphs also count for `LinkAt` and `CaretRect`.
        AdjustGlyphs(*layout);
    }
    return *layout;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) {
    const auto local = Canvases::ScreenToLocal(Host(), screenPoint);
    if (!local) return {};
    const Vec2 point = *local - TopLeft(Rectangle().LocalRect());
    // Must come before `shaped` is read, because it fills or renews it.
    const TextLayout& arranged = Arranged();
    const RichText& source = shaped->Source();
    for (const PlacedGlyph& glyph : arranged.glyphs) {
        const int link = source.styles[glyph.style].link;
        const TextLine& line = arranged.lines[glyph.line];
        // As wide as the advance and as high as the line, so the gaps in and around a letter
        // belong to the link too.
        const Rect cell{{glyph.pen.x, line.bottom}, {glyph.pen.x + glyph.advance, line.top}};
        if (link >= 0 && cell.Contains(point)) return source.links[link];
    }
    return {};
}

Rect Text::CaretRect(int characterIndex) {
    const TextLayout& arranged = Arranged();
    const Vec2 origin = TopLeft(Rectangle().LocalRect());
    if (arranged.lines.empty()) return {origin, origin};
    // Takes the first glyph at or after the index, so a character that has no glyph puts the caret
    // before the next one. Past the last glyph it stands at the end of the last line.
    const auto next =
        std::ranges::find_if(arranged.glyphs, [&](auto& glyph) { return glyph.source >= characterIndex; });
    const bool atEnd = next == arranged.glyphs.end();
    const TextLine& line = atEnd ? arranged.lines.back() : arranged.lines[next->line];
    const float x = atEnd ? line.left + line.width : next->pen.x;
    return {origin + Vec2(x, line.bottom), origin + Vec2(x, line.top)};
}

TextureRegion Text::Picture(float /*pixelsPerUnit*/) {
    // The mesh holds glyph coordinates within the whole atlas, and the fields serve every size, so
    // the density is not needed.
    return CanvasAtlas::Shared().Whole();
}

void Text::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    // Dropped even if the wording is the same, since alignment, ellipsis and smallest font size
    // affect only the arrangement.
    layout.reset();
    NoteWording();
}

void Text::OnPopulateMesh(CanvasMesh& target) {
    // Noted before any glyph is fetched. Should the atlas change its generation meanwhile, the
    // mesh counts as stale.
    atlasGeneration = CanvasAtlas::Shared().Generation();
    const TextLayout& arranged = Arranged();
    const Vec2 origin = TopLeft(Rectangle().LocalRect());
    const auto faded = [&](Color effect) {
        return [faded = effect.WithAlpha(effect.a * color.a)](const PlacedGlyph&) { return faded; };
    };
    // Shadow, outline and face are added in this order so that later ones lie on top. The shadow
    // grows by the outline's width to match the outlined shape.
    if (shadowColor.a > 0) AddGlyphs(target, arranged, origin, shadowOffset, outlineWidth, faded(shadowColor));
    if (outlineWidth > 0) AddGlyphs(target, arranged, origin, Vec2(0), outlineWidth, faded(outlineColor));
    AddGlyphs(target, arranged, origin, Vec2(0), 0, [&](const PlacedGlyph& glyph) {
        const std::optional<Color>& own = shaped->Source().styles[glyph.style].color;
        // A tag's colour replaces the text's but still fades with it: alpha 0.5 in both gives
        // 0.25.
        return own ? own->WithAlpha(own->a * color.a) : color;
    });
}

bool Text::IsMeshStale() const {
    return atlasGeneration != CanvasAtlas::Shared().Generation();
}

void Text::OnEnable() {
    Layout::MarkDirty(Rectangle());
}

void Text::OnDisable() {
    Layout::MarkDirty(Rectangle());
}

void Text::OnRectChanged() {
    Graphic::OnRectChanged();
    layout.reset();
}

void Text::Validate() {
    Graphic::Validate();
    Font::Named(font);
}

}  // namespace engine
