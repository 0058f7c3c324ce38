/*
 * Shapes a text into glyphs once, then arranges those glyphs for any font size and box. Advances
 * stay in ems of the text's own size, so Arrange can try sizes without shaping again: it picks a
 * size, breaks lines, cuts what does not fit and only then turns ems into positions. The steps
 * between hand on spans, which are index ranges into the shared glyph list. Cutting comes after
 * breaking and before the extent is taken, because it changes both the number of lines and their
 * widths.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float fitTolerance = 0.01f;  // units; a box sized to its text must hold it in spite of rounding
constexpr int fitSteps = 7;

// The no-break space 0xA0 and the figure space 0x2007 are not blank, so no line breaks after them.
// The zero-width space 0x200B is, and therefore offers a break.
bool IsBlank(char32_t code) {
    return code <= ' ' || code == 0x3000 || (code >= 0x2000 && code <= 0x200B && code != 0x2007);
}

bool AllowsBreakAfter(char32_t code) {
    const bool ideograph = (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF);
    return IsBlank(code) || ideograph || code == '-' || code == 0x2013 || code == 0x2014;
}

/// Which characters are read from the right. A neutral one is, only between two that are.
std::vector<bool> FindRightToLeft(std::u32string_view codes) {
    std::vector<bool> rightToLeft(codes.size());
    std::size_t runEnd = codes.npos;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const TextDirection direction = codes[i] == '\n' ? TextDirection::LeftToRight : DirectionOf(codes[i]);
        if (direction == TextDirection::RightToLeft) {
            // Fills the neutral characters since the last right-to-left one. For R, space, R the
            // third step marks 0 to 2; with no run open, runEnd is npos and only i itself is
            // marked. Neutrals at the end of a run stay left to right.
            for (std::size_t j = std::min(runEnd, i); j <= i; ++j) rightToLeft[j] = true;
            runEnd = i;
        } else if (direction == TextDirection::LeftToRight) {
            runEnd = codes.npos;
        }
    }
    return rightToLeft;
}

}  // namespace

// Glyphs point to their faces, which must outlive this object. The ellipsis is shaped through
// `upright`, so that member must stay declared before it.
ShapedText::ShapedText(RichText source, const Font& font, float letterSpacing, bool kerning)
    : text(std::move(source)), upright(&font.Upright()), ellipsis(upright->Shape(U"\u2026", false, false).at(0)) {
    std::u32string codes;
    std::vector<const FontFace*> faces;
    for (const RichText::Character& character : text.characters) {
        const CharacterStyle& style = text.styles[character.style];
        // Other control characters are shaped as spaces. The line break keeps its code.
        codes.push_back(character.code < ' ' && character.code != '\n' ? U' ' : character.code);
        faces.push_back(&font.FaceFor(character.code, style.bold, style.italic));
    }
    const std::vector<bool> rightToLeft = FindRightToLeft(codes);

    // A run shares one face and one direction. Changes of colour or scale alone do not split it,
    // as they are applied per glyph later.
    for (std::size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
        while (end < codes.size() && faces[end] == faces[begin] && rightToLeft[end] == rightToLeft[begin]) ++end;
        const auto run = std::u32string_view(codes).substr(begin, end - begin);
        for (ShapedGlyph shape : faces[begin]->Shape(run, rightToLeft[begin], kerning)) {
            // Shaping counts characters from the start of the run; CodeOf and ScaleOf need the
            // index in the whole text.
            shape.character += static_cast<std::uint32_t>(begin);
            // Glyphs without an advance, such as combining marks, get no spacing, or they would
            // drift off their base.
            if (shape.advance > 0) shape.advance += letterSpacing;
            glyphs.push_back({faces[begin], shape, rightToLeft[begin]});
        }
    }
}

ShapedText::Span ShapedText::Measure(std::size_t begin, std::size_t end) const {
    // An empty span has scale 1, so that a blank line keeps its height.
    Span span{begin, end, 0, begin < end ? 0.0f : 1.0f};
    for (std::size_t i = begin; i < end; ++i) {
        span.width += glyphs[i].shape.advance * ScaleOf(glyphs[i]);
        span.scale = std::max(span.scale, ScaleOf(glyphs[i]));
    }
    return span;
}

// Greedy: `begin` is the line's first glyph and `wordStart` the one after the latest place to
// break. With a width of 5 and advances of 1, "ab cdefgh" gives "ab", then "cdefg" and "h", and
// the second break sets splitsWord.
ShapedText::Lines ShapedText::Break(float widthEms) const {
    Lines lines;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t code = CodeOf(glyphs[i]);
        if (code == '\n') {
            lines.spans.push_back(Measure(begin, i));
            begin = wordStart = i + 1;
            width = 0;
            continue;
        }
        const float advance = glyphs[i].shape.advance * ScaleOf(glyphs[i]);
        // Repeats because a word moved to a new line may still be too wide there. Blanks may hang
        // over the edge, and `i > begin` leaves a glyph wider than the box on a line of its own
        // instead of looping forever.
        while (width + advance > widthEms && advance > 0 && i > begin && !IsBlank(code)) {
            lines.splitsWord |= wordStart <= begin;
            const std::size_t next = wordStart > begin ? wordStart : i;
            std::size_t end = next;
            while (end > begin && IsBlank(CodeOf(glyphs[end - 1]))) --end;
            lines.spans.push_back(Measure(begin, end));
            begin = next;
            width = Measure(begin, i).width;
        }
        width += advance;
        // A hyphen that starts a word is taken for a minus, so "-5" stays together.
        const bool isSign = code == '-' && i == wordStart;
        if (AllowsBreakAfter(code) && !isSign) wordStart = i + 1;
    }
    lines.spans.push_back(Measure(begin, glyphs.size()));
    return lines;
}

glm::vec2 ShapedText::Extent(const Lines& lines, float lineSpacing) const {
    glm::vec2 extent(0);
    for (const Span& span : lines.spans) {
        extent.x = std::max(extent.x, span.width);
        // Line spacing scales every line but the first, here as in Truncate and Arrange; the three
        // must agree.
        extent.y += (upright->Ascent() + upright->Descent()) * span.scale * (extent.y > 0 ? lineSpacing : 1);
    }
    return extent;
}

float ShapedText::FittingSize(const TextBox& box) const {
    const glm::vec2 room = box.size + fitTolerance;
    const auto fits = [&](float fontSize) {
        const Lines lines = Break(box.wrap ? room.x / fontSize : TextBox::unbounded);
        const glm::vec2 extent = Extent(lines, box.lineSpacing) * fontSize;
        // A size that forces a word apart counts as too large, even if the lines would fit.
        return !lines.splitsWord && extent.x <= room.x && extent.y <= room.y;
    };
    if (box.minFontSize >= box.fontSize || fits(box.fontSize)) return box.fontSize;
    float low = box.minFontSize;
    float high = box.fontSize;
    // Seven halvings narrow the range to 1/128 of its width: between 16 and 32, to 0.125. `low` is
    // a size that fitted or else the minimum, which is never tested, so the text may still
    // overflow.
    for (int step = 0; step < fitSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

void ShapedText::Truncate(Lines& lines, const TextBox& box, float fontSize) const {
    const glm::vec2 room = (box.size + fitTolerance) / fontSize;
    std::size_t kept = 0;
    for (float height = 0; kept < lines.spans.size(); ++kept) {
        height += (upright->Ascent() + upright->Descent()) * lines.spans[kept].scale * (kept > 0 ? box.lineSpacing : 1);
        // The first line is kept however low the box is, so `kept - 1` below is valid. With room
        // for 2.5 and lines of 1.2, two are kept and the second is cut.
        if (height > room.y && kept > 0) break;
    }
    lines.spans[kept - 1].cut = kept < lines.spans.size();
    lines.spans.resize(kept);

    for (Span& span : lines.spans) {
        span.cut |= span.width > room.x;
        if (!span.cut) continue;
        // The ellipsis is counted first, then glyphs go until both fit. Blanks go too, so that it
        // follows a visible character.
        span.width += ellipsis.advance;
        while (span.end > span.begin && (span.width > room.x || IsBlank(CodeOf(glyphs[span.end - 1])))) {
            --span.end;
            span.width -= glyphs[span.end].shape.advance * ScaleOf(glyphs[span.end]);
        }
    }
}

// The caller must have appended the span's line to the layout already, as the pen starts from it.
void ShapedText::Place(const Span& span, TextLayout& layout) const {
    const int lineIndex = static_cast<int>(layout.lines.size()) - 1;
    glm::vec2 pen(layout.lines.back().left, layout.lines.back().baseline);
    const auto place = [&](const Glyph& glyph) {
        const RichText::Character& character = text.characters[glyph.shape.character];
        const float size = layout.fontSize * ScaleOf(glyph);
        layout.glyphs.push_back({IsBlank(character.code) ? nullptr : glyph.face, glyph.shape.id,
                                 pen + glyph.shape.offset * size, glyph.shape.advance * size, size, character.source,
                                 character.style, lineIndex});
        pen.x += glyph.shape.advance * size;
    };
    for (std::size_t i = span.begin; i < span.end;) {
        std::size_t runEnd = i + 1;
        while (glyphs[i].rightToLeft && runEnd < span.end && glyphs[runEnd].rightToLeft) ++runEnd;
        // Glyphs are stored in reading order, so a right-to-left run is placed backwards: A, R1,
        // R2, B becomes A, R2, R1, B.
        for (std::size_t j = runEnd; j > i; --j) place(glyphs[j - 1]);
        i = runEnd;
    }
    if (span.cut) {
        // The ellipsis takes its source and style from the last glyph kept. The maximum guards
        // against index -1 when nothing is left of the first line.
        const RichText::Character& last =
            text.characters[glyphs[std::max(span.end, std::size_t(1)) - 1].shape.character];
        layout.glyphs.push_back({upright, ellipsis.id, pen, ellipsis.advance * layout.fontSize, layout.fontSize,
                                 last.source, last.style, lineIndex});
    }
}

TextLayout ShapedText::Arrange(const TextBox& box) const {
    TextLayout layout;
    if (!upright || box.fontSize <= 0) return layout;
    const float fontSize = layout.fontSize = FittingSize(box);
    Lines lines = Break(box.wrap ? (box.size.x + fitTolerance) / fontSize : TextBox::unbounded);
    if (box.ellipsis && !glyphs.empty()) Truncate(lines, box, fontSize);
    layout.splitsWord = lines.splitsWord;
    layout.size = Extent(lines, box.lineSpacing) * fontSize;

    // Capitals stand in the middle of their line, so that a label centred in its button looks centred.
    const float lineEms = upright->Ascent() + upright->Descent();
    // With ascent 0.9, descent 0.3 and capitals 0.7 high, the baseline stands 0.25 above the
    // bottom, which leaves 0.25 above the capitals too.
    const float descentEms = (lineEms - upright->CapHeight()) / 2;
    const auto slack = [&](int axis, float used) {
        // An unbounded axis has nothing to align in, and infinity times an alignment of 0 would be
        // NaN.
        return box.size[axis] == TextBox::unbounded ? 0 : (box.size[axis] - used) * box.alignment[axis];
    };
    float bottom = -slack(1, layout.size.y);
    for (const Span& span : lines.spans) {
        const float size = fontSize * span.scale;
        bottom -= lineEms * size * (layout.lines.empty() ? 1 : box.lineSpacing);
        const float width = span.width * fontSize;
        layout.lines.push_back({slack(0, width), width, bottom + descentEms * size, bottom + lineEms * size, bottom});
        Place(span, layout);
    }
    return layout;
}

}  // namespace engine
