/*
 * Converts between UTF-8 and single code points, putting U+FFFD in place of what is invalid
 * instead of failing.
 */
#include "engine/text/Utf8.h"

#include <boost/locale/utf.hpp>

namespace engine {

namespace {
using Utf8 = boost::locale::utf::utf_traits<char>;
constexpr char32_t replacementCharacter = 0xFFFD;
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        const auto character = Utf8::decode(next, text.end());
        const bool valid = character != boost::locale::utf::illegal && character != boost::locale::utf::incomplete;
        characters.push_back(valid ? character : replacementCharacter);
        // A failed decode may have consumed good bytes, so reading resumes one byte after the
        // start: E2 41 gives U+FFFD and then "A".
        if (!valid) next = start + 1;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Surrogates and values above 0x10FFFF cannot be encoded.
        const bool valid = boost::locale::utf::is_valid_codepoint(character);
        Utf8::encode(valid ? character : replacementCharacter, std::back_inserter(text));
    }
    return text;
}

}  // namespace engine
