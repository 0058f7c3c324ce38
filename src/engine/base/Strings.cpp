/*
 * Splits, trims, rewrites and parses text. `Words`, `Split` and `Trim` return views into the
 * caller's characters, which must outlive them, while the replacing and case functions build new
 * strings. Numbers all go through one template over `std::from_chars`. The `TryParse` forms take
 * the text exactly as it stands; the throwing number forms trim it first and quote the untrimmed
 * text in their error.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

// `from_chars` stops at the first character that does not fit, so the check against `end` is what
// refuses "12px". White space or a plus sign in front, empty text and values too large for the
// type give no result either.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

[[noreturn]] void ThrowNot(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    constexpr int letterCount = 26;
    std::string result(text);
    for (char& letter : result) {
        // Shifts by the distance between the two alphabets: 'C' - 'A' + 'a' is 'c'. Characters
        // outside the 26 letters stay as they are.
        if (letter >= fromA && letter < fromA + letterCount) letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(whiteSpace); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(whiteSpace, start);
        // For a last word with nothing behind it `end` is `npos`; `substr` then cuts the length to
        // what is left, and the next search from `npos` ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(whiteSpace, end);
    }
    return words;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is always a piece, so "a," gives "a" and "", and empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever without removing anything, hence the test.
    // Replaced text is not searched again: "aaa" with "aa" to "b" gives "ba".
    for (size_t found = text.find(from); found != std::string_view::npos && !from.empty(); found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int64_t> TryParseInteger(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    // The bounds are those of `int`, so the cast loses nothing.
    return static_cast<int>(ParseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t ParseInteger(std::string_view text, int64_t lowest, int64_t highest) {
    const auto value = TryParseInteger(Trim(text));
    if (!value || *value < lowest || *value > highest) ThrowNot(text, "a whole number in range");
    return *value;
}

float ParseFloat(std::string_view text) {
    const auto value = TryParse<float>(Trim(text));
    if (!value) ThrowNot(text, "a number");
    return *value;
}

double ParseDouble(std::string_view text) {
    const auto value = TryParseDouble(Trim(text));
    if (!value) ThrowNot(text, "a number");
    return *value;
}

bool ParseBool(std::string_view text) {
    // Compared exactly, without trimming or other letter cases.
    if (text != "true" && text != "false") ThrowNot(text, "true or false");
    return text == "true";
}

}  // namespace engine
