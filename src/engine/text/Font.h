#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// One glyph as shaping gives it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t character = 0;  ///< Index of the first character that it stands for.
    float advance = 0;
    glm::vec2 offset{0};
};

/// A glyph as a signed distance field, rows from the top: 128 on the outline, more inside.
struct GlyphField {
    static constexpr int emTexels = 64;
    static constexpr int spreadTexels = 10;  ///< The distance from the outline at which the values reach 0 and 255.

    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< From the pen, y up.
    std::vector<std::uint8_t> distances;
};

/// One font file: shapes characters and draws their glyphs. For the main thread only.
class FontFace {
public:
    /// Throws when the file is no font.
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();

    bool Has(char32_t character) const;
    /// The glyphs of a run in one direction, in reading order.
    std::vector<ShapedGlyph> Shape(std::u32string_view run, bool rightToLeft, bool kerning) const;
    GlyphField Draw(std::uint32_t glyph) const;

    float Ascent() const;     ///< Ems above the baseline.
    float Descent() const;    ///< Ems below the baseline.
    float CapHeight() const;  ///< Ems.

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

/// A typeface: its upright, bold and italic faces, and the face that stands in for the characters they lack.
class Font {
public:
    /// "regular", "medium", "bold", "black" or "condensed". Throws for any other name.
    static const Font& Named(std::string_view name);

    /// The face that draws this character.
    const FontFace& FaceFor(char32_t character, bool bold, bool italic) const;
    /// The face whose measures space the lines.
    const FontFace& Upright() const;

    std::string_view name;
    std::string_view files[4];  ///< Upright, bold, italic, bold italic.
    bool heavy;                 ///< Whether the fall-back face must be bold to match.
};

/// The way a character is read. Blanks, punctuation and marks are neutral.
enum class TextDirection { Neutral, LeftToRight, RightToLeft };
TextDirection DirectionOf(char32_t character);

}  // namespace engine
