/*
 * Converts colours from text and back into hex. Parse sends one or two words with a leading "#" to
 * ParseHex and reads three or four plain numbers without clamping them. A wrong count of words or
 * digits throws std::invalid_argument.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

[[noreturn]] void ThrowNoColor(std::string_view text) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
}

Color ParseHex(std::string_view text) {
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) ThrowNoColor(text);
    const size_t width = digits.size() == 3 ? 1 : 2;
    const auto part = [&](size_t index) {
        if (index * width >= digits.size()) return 1.0f;
        const char* first = digits.data() + index * width;
        unsigned value = 0;
        // Reading must reach the end of the part, so a bad second digit, as in "#1g0000", is
        // refused too.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) ThrowNoColor(text);
        // One digit over 15 equals the doubled digit over 255: 8 / 15 = 136 / 255.
        return static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    };
    return {part(0), part(1), part(2), part(3)};
}

}  // namespace

Color Color::Parse(std::string_view text) {
    const auto words = Words(text);
    if ((words.size() == 1 || words.size() == 2) && words[0].starts_with('#')) {
        const Color color = ParseHex(words[0]);
        // The second word replaces an alpha given by eight digits.
        return words.size() == 2 ? color.WithAlpha(ParseFloat(words[1])) : color;
    }
    if (words.size() != 3 && words.size() != 4) ThrowNoColor(text);
    return {ParseFloat(words[0]), ParseFloat(words[1]), ParseFloat(words[2]),
            words.size() == 4 ? ParseFloat(words[3]) : 1};
}

std::string Color::ToHex() const {
    // Clamping keeps each part to two digits; 0.5 gives 127.5, which rounds to 128, "80".
    const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
