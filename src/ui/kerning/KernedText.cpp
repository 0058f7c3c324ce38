/*
 * Shifts the glyphs of a finished text layout sideways by the pair values of a kerning table.
 * `AdjustGlyphs` finds the table and asks `Kern` for one shift per written character, which each
 * glyph looks up by its `source`. Size tags are followed along the way, because a pair's advance
 * scales with the size in force.
 */
#include "ui/kerning/KernedText.h"

#include <deque>
#include <regex>

#include "engine/base/Services.h"
#include "engine/text/Utf8.h"

namespace vantel {

namespace {

/// Follows the size tags. The size in force is the oldest that is still open, and a closing tag ends that one.
void ApplyTag(std::wstring_view tag, std::deque<float>& openSizes) {
    constexpr std::wstring_view opening = L"<size=";
    if (tag == L"</size>" && !openSizes.empty()) openSizes.pop_front();
    if (!tag.starts_with(opening)) return;
    // The last character taken off is the closing bracket. Only whole numbers above zero count:
    // `<size=24>` opens size 24, while `<size=1.5>` opens none.
    const std::wstring_view digits = tag.substr(opening.size(), tag.size() - opening.size() - 1);
    if (digits.empty() || digits == L"0" || digits.find_first_not_of(L"0123456789") != digits.npos) return;
    openSizes.push_back(std::wcstof(std::wstring(digits).c_str(), nullptr));
}

}  // namespace

void KernedText::OnFieldsChanged() {
    if (pairAsset && !pairAsset->fontFile.empty()) SetFontName(pairAsset->fontFile);
    Text::OnFieldsChanged();
}

void KernedText::AdjustGlyphs(TextLayout& glyphs) {
    if (!useKerning || !pairAsset) return;
    const kerning::FontDump* dump = pairAsset->XMLFile.get();
    // The table is kept between layouts and is looked up again only when the dump's name differs.
    if (!kerningTable || !dump || kerningTable->Name() != dump->name) {
        kerningTable =
            Services::Get<kerning::KerningManager>().GetKerningTable(dump, pairAsset->platform, pairAsset->compression);
    }
    if (!kerningTable) return;
    const std::vector<float> shifts = Kern(glyphs.fontSize);
    for (PlacedGlyph& glyph : glyphs.glyphs) glyph.pen.x += shifts.at(glyph.source);
}

std::vector<float> KernedText::Kern(float baseSize) const {
    static const std::wregex tagPattern(supportedTagRegexPatterns.data(), supportedTagRegexPatterns.size());
    const std::u32string decoded = DecodeUtf8(GetText());
    const std::wstring written(decoded.begin(), decoded.end());
    const float strength = kerningScaleFactor * 0.01f;
    const bool hasTags = usingRichText && IsRichText();

    std::vector<float> shifts(written.size());
    std::deque<float> openSizes;
    for (std::size_t at = 0; at < written.size(); ++at) {
        const std::size_t lineStart = at;
        // A previous size of 0 cancels the first advance for the character that begins a line.
        char32_t left = 0;
        float previousSize = 0;
        float sum = 0;
        while (at < written.size() && written[at] != L'\n') {
            std::wsmatch tag;
            if (hasTags && written[at] == L'<' &&
                std::regex_search(written.begin() + static_cast<std::ptrdiff_t>(at), written.end(), tag, tagPattern,
                                  std::regex_constants::match_continuous)) {
                ApplyTag(tag.str(), openSizes);
                // A tag leaves `left` and `previousSize` alone, so two letters with a tag between
                // them still kern as a pair.
                at += tag.length();
                continue;
            }
            const float size = openSizes.empty() ? baseSize : openSizes.front();
            const kerning::KerningPairValue pair = kerningTable->GetKerningPair(left, decoded[at]);
            // The first advance moves this character and what follows, the second only what
            // follows. With strength 0.016, an advance of -10 and sizes 20 and 30, the shift is
            // -3.2.
            sum += strength * pair.XAdvance1() * std::min(size, previousSize);
            shifts[at] = sum;
            sum += strength * pair.XAdvance2() * size;
            left = decoded[at++];
            previousSize = size;
        }
        // The line has grown by the sum, and must stay aligned.
        for (std::size_t i = lineStart; i < at; ++i) shifts[i] -= sum * AlignmentOf(Alignment()).x;
    }
    return shifts;
}

}  // namespace vantel
