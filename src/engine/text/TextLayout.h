#pragma once

#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// A glyph in its place. x runs right and y up from the box's top left corner.
struct PlacedGlyph {
    const FontFace* face = nullptr;  ///< None for blanks.
    std::uint32_t id = 0;
    glm::vec2 pen{0};
    float advance = 0;
    float size = 0;
    int source = 0;  ///< Its character's index in the text as written.
    int style = 0;
    int line = 0;
};

struct TextLine {
    float left = 0;
    float width = 0;
    float baseline = 0;
    float top = 0;
    float bottom = 0;
};

/// A text broken into lines and aligned in a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0};
    float fontSize = 0;
    bool splitsWord = false;  ///< A word was wider than the box, and was broken.
};

/// The room that a text is given, and how it uses it.
struct TextBox {
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    glm::vec2 size{unbounded};
    glm::vec2 alignment{0};  ///< 0 is left or top, 1 right or bottom.
    float fontSize = 32;
    float minFontSize = 32;  ///< Below `fontSize`, the text shrinks until it fits.
    float lineSpacing = 1;
    bool wrap = true;
    bool ellipsis = false;  ///< What does not fit is replaced by "…".
};

/// A text turned into glyphs. That is the dear step, and holds for every size and box.
class ShapedText {
public:
    ShapedText() = default;
    /// `letterSpacing` is in ems.
    ShapedText(RichText text, const Font& font, float letterSpacing = 0, bool kerning = true);

    const RichText& Source() const { return text; }
    TextLayout Arrange(const TextBox& box) const;

private:
    struct Glyph {
        const FontFace* face;
        ShapedGlyph shape;
        bool rightToLeft;
    };
    /// A range of glyphs, without the blanks or the line break that end it.
    struct Span {
        std::size_t begin, end;
        float width, scale;  ///< In ems of the text's own size.
        bool cut = false;
    };
    struct Lines {
        std::vector<Span> spans;
        bool splitsWord = false;
    };

    char32_t CodeOf(const Glyph& glyph) const { return text.characters[glyph.shape.character].code; }
    float ScaleOf(const Glyph& glyph) const { return text.styles[text.characters[glyph.shape.character].style].scale; }
    Span Measure(std::size_t begin, std::size_t end) const;
    Lines Break(float widthEms) const;
    glm::vec2 Extent(const Lines& lines, float lineSpacing) const;
    float FittingSize(const TextBox& box) const;
    void Truncate(Lines& lines, const TextBox& box, float fontSize) const;
    void Place(const Span& span, TextLayout& layout) const;

    RichText text;
    std::vector<Glyph> glyphs;
    const FontFace* upright = nullptr;
    ShapedGlyph ellipsis;
};

}  // namespace engine
