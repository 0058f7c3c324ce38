/*
 * Opens font files twice, with FreeType for drawing glyphs and with HarfBuzz for shaping runs, and
 * picks the face for a character. `Font` is a row of a constant table that names files; `FaceOf`
 * opens a file when it is first needed and keeps it. Shaping yields glyph ids that `Draw` of the
 * same face turns into distance fields. Measures leave here in ems, so they hold for every text
 * size.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb-ot.h>
#include <hb.h>

namespace engine {

namespace {

constexpr std::string_view fontFolder = "/usr/share/fonts/truetype";

template <class T, auto release>
struct Releaser {
    // The release function is part of the type, so a handle needs no more room than a plain
    // pointer.
    void operator()(T* handle) const { release(handle); }
};
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<T, release>>;

std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    static const std::shared_ptr<FT_LibraryRec_> shared = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
        const FT_Int spread = GlyphField::spreadTexels;
        // The "bsdf" module makes fields from bitmaps. Its spread has to equal `spreadTexels`, by
        // which the distances are read.
        FT_Property_Set(library, "bsdf", "spread", &spread);
        return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
    }();
    return shared;
}

// The keys are views, so `file` must point to text that lasts, as the literals in this file do.
// References stay valid because a map does not move its entries. If opening throws, no entry is
// left and the next call tries again.
const FontFace& FaceOf(std::string_view file) {
    static std::map<std::string_view, FontFace> faces;
    if (const auto found = faces.find(file); found != faces.end()) return found->second;
    return faces.try_emplace(file, std::filesystem::path(fontFolder) / file).first->second;
}

#define ROBOTO(style) "roboto/unhinted/RobotoTTF/Roboto-" style ".ttf"
#define CONDENSED(style) "roboto/unhinted/RobotoCondensed-" style ".ttf"
// Each row's files follow the order upright, bold, italic, bold italic. Where the table names no
// heavier file, the same one stands twice, as for "black".
constexpr Font fonts[] = {
    {"regular", {ROBOTO("Regular"), ROBOTO("Bold"), ROBOTO("Italic"), ROBOTO("BoldItalic")}, false},
    {"medium", {ROBOTO("Medium"), ROBOTO("Black"), ROBOTO("MediumItalic"), ROBOTO("BlackItalic")}, false},
    {"bold", {ROBOTO("Bold"), ROBOTO("Black"), ROBOTO("BoldItalic"), ROBOTO("BlackItalic")}, true},
    {"black", {ROBOTO("Black"), ROBOTO("Black"), ROBOTO("BlackItalic"), ROBOTO("BlackItalic")}, true},
    {"condensed", {CONDENSED("Bold"), CONDENSED("Bold"), CONDENSED("BoldItalic"), CONDENSED("BoldItalic")}, true},
};
#undef ROBOTO
#undef CONDENSED

}  // namespace

struct FontFace::Handles {
    // Must stay the first member: members are destroyed in reverse, and the face has to be
    // released before its library. The shared pointer keeps the library alive until the last face
    // is gone.
    std::shared_ptr<FT_LibraryRec_> library = SharedLibrary();
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    float emsPerUnit = 0;
    float capHeight = 0;
};

FontFace::FontFace(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_Face outlines = nullptr;
    if (FT_New_Face(handles->library.get(), file.c_str(), 0, &outlines) != 0) {
        throw std::runtime_error(fmt::format("The font {} is missing or damaged", file.string()));
    }
    handles->outlines.reset(outlines);
    FT_Set_Pixel_Sizes(outlines, 0, GlyphField::emTexels);
    // HarfBuzz's default scale gives positions in font units. In a font of 2048 units an em, an
    // advance of 1024 becomes 0.5.
    handles->emsPerUnit = 1.0f / static_cast<float>(outlines->units_per_EM);

    // Both handles end with the constructor; the shaper holds its own references to what it needs.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    handles->shaper.reset(hb_font_create(face.get()));
    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(handles->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    handles->capHeight = static_cast<float>(capHeight) * handles->emsPerUnit;
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run, bool rightToLeft, bool kerning) const {
    hb_buffer_t* buffer = handles->buffer.get();
    // The buffer is reused to spare allocations, so two runs cannot be shaped at once. Clearing
    // also drops the previous direction, language and script.
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(run.size());
    // Each character's index in the run becomes its cluster, which is how a glyph finds its way
    // back to its character.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);

    // Ligatures stay off: letter spacing and a caret both need one glyph a letter.
    const hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('k', 'e', 'r', 'n'), kerning ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_shape(handles->shaper.get(), buffer, features, std::size(features));
    // HarfBuzz delivers right-to-left glyphs from left to right; turning them round gives reading
    // order.
    if (rightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds the glyph's id and no longer a character.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                     static_cast<float>(positions[i].x_advance) * handles->emsPerUnit,
                     glm::vec2(positions[i].x_offset, positions[i].y_offset) * handles->emsPerUnit};
    }
    return glyphs;
}

GlyphField FontFace::Draw(std::uint32_t glyph) const {
    FT_Face face = handles->outlines.get();
    // The field is made from a bitmap: that is many times quicker than from the outline, and overlapping contours
    // leave no seams.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    // A blank such as the space has no bitmap and gives an empty field, as does a glyph that fails
    // to load.
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    // Read after the second rendering, which widens the bitmap by the spread on each side and
    // moves its corner to match.
    GlyphField field{{slot->bitmap.width, slot->bitmap.rows}, {slot->bitmap_left, slot->bitmap_top}, {}};
    for (int row = 0; row < field.size.y; ++row) {
        // Rows may be padded, so they lie `pitch` bytes apart, though only `size.x` of them are
        // copied.
        const unsigned char* start = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
        field.distances.insert(field.distances.end(), start, start + field.size.x);
    }
    return field;
}

float FontFace::Ascent() const {
    return static_cast<float>(handles->outlines->ascender) * handles->emsPerUnit;
}

float FontFace::Descent() const {
    // FreeType gives the descender as a negative number below the baseline.
    return static_cast<float>(-handles->outlines->descender) * handles->emsPerUnit;
}

float FontFace::CapHeight() const {
    return handles->capHeight;
}

const Font& Font::Named(std::string_view name) {
    const auto* found = std::find_if(std::begin(fonts), std::end(fonts), [&](auto& font) { return font.name == name; });
    if (found == std::end(fonts)) throw std::runtime_error(fmt::format("There is no font named \"{}\"", name));
    return *found;
}

const FontFace& Font::FaceFor(char32_t character, bool bold, bool italic) const {
    // Bold adds 1 and italic 2, so bold italic is file 3.
    const FontFace& own = FaceOf(files[(bold ? 1 : 0) + (italic ? 2 : 0)]);
    // ASCII is taken to be in every face, which spares the lookup for most text.
    if (character < 0x80 || own.Has(character)) return own;
    const FontFace& fallBack = FaceOf(bold || heavy ? "dejavu/DejaVuSans-Bold.ttf" : "dejavu/DejaVuSans.ttf");
    // When neither face has the character, the font's own face draws its sign for a missing glyph.
    return fallBack.Has(character) ? fallBack : own;
}

const FontFace& Font::Upright() const {
    return FaceOf(files[0]);
}

TextDirection DirectionOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    // Digits belong to the common script and would otherwise count as neutral.
    if (character >= '0' && character <= '9') return TextDirection::LeftToRight;
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED) return TextDirection::Neutral;
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL ? TextDirection::RightToLeft
                                                                          : TextDirection::LeftToRight;
}

}  // namespace engine
