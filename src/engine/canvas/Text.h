#pragma once

#include <optional>
#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Shows text, with the tags of `RichText`. It is no raycast target unless it is made one.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }
    /// The text without its tags.
    std::string VisibleText() { return Shaped().Source().Visible(); }

    /// The largest size; the text is smaller only if it may shrink and must.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { Change(fontSize, value); }
    void SetMinFontSize(float value) { Change(minFontSize, value); }
    const std::string& FontName() const { return font; }
    void SetFontName(std::string value) { Change(font, std::move(value)); }
    TextAnchor Alignment() const { return align; }
    void SetAlignment(TextAnchor value) { Change(align, value); }
    bool IsRichText() const { return richText; }
    void SetRichText(bool value) { Change(richText, value); }
    void SetOutlineColor(Color value) { Change(outlineColor, value); }

    /// On one line; and wrapped to the rectangle's present width.
    float PreferredWidth() { return PreferredSize(Horizontal); }
    float PreferredHeight() { return PreferredSize(Vertical); }
    float PreferredSize(RectAxis axis) override;

    /// The glyphs and lines, measured from the rectangle's top left corner.
    const TextLayout& Arranged();
    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint);
    /// Where a caret before that character stands in the object's space, as a rectangle without width.
    Rect CaretRect(int characterIndex);

    TextureRegion Picture(float pixelsPerUnit) override;
    void OnFieldsChanged() override;

protected:
    void OnPopulateMesh(CanvasMesh& target) override;
    bool IsMeshStale() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void Validate() override;

    /// Whether shaping applies the font's own kerning.
    virtual bool UsesFontKerning() const { return true; }
    /// The place to move glyphs before they become a mesh.
    virtual void AdjustGlyphs(TextLayout& /*glyphs*/) {}

private:
    /// Everything that the size of the text depends on.
    struct Wording {
        std::string text;
        std::string font;
        float fontSize = 0;
        float letterSpacing = 0;
        float lineSpacing = 0;
        bool richText = false;
        bool wrap = false;
        bool kerning = false;

        bool operator==(const Wording&) const = default;
    };

    const ShapedText& Shaped();
    void NoteWording();

    std::string text;
    std::string font = "medium";
    float fontSize = 36;
    /// Above 0, the text shrinks as far as this to fit its rectangle.
    float minFontSize = 0;
    TextAnchor align = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool ellipsis = false;
    bool richText = true;
    float lineSpacing = 1;
    // The lengths below are in ems, so that a style suits every size.
    float letterSpacing = 0;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, -0.06f};

    Wording wording;
    std::optional<ShapedText> shaped;
    std::optional<TextLayout> layout;
    std::uint64_t atlasGeneration = 0;

    VANTEL_FIELDS(Text, Graphic, text, font, fontSize, minFontSize, align, wrap, ellipsis, richText, lineSpacing,
                  letterSpacing, outlineColor, outlineWidth, shadowColor, shadowOffset);
};

}  // namespace engine
