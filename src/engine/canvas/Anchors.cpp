/*
 * Reads places, rectangle points and paddings from text. A place's name becomes its index in a
 * table, that index is the `TextAnchor`, and its row and column in a grid of three by three give
 * the fractions. Unknown names and wrong counts throw `std::invalid_argument`, as do words that
 * are not numbers.
 */
#include "engine/canvas/Anchors.h"

#include <algorithm>
#include <array>

#include "engine/assets/Values.h"

namespace engine {

namespace {

// Must keep the order of `TextAnchor`, since the index found here is cast to it.
constexpr std::array<std::string_view, 9> placeNames = {"top-left", "top",         "top-right", "left",        "center",
                                                        "right",    "bottom-left", "bottom",    "bottom-right"};

TextAnchor PlaceNamed(std::string_view text) {
    const auto* found = std::ranges::find(placeNames, text);
    if (found == placeNames.end()) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is no place such as center, left or top-right");
    }
    return static_cast<TextAnchor>(found - placeNames.begin());
}

}  // namespace

void ValueFormat<TextAnchor>::Read(TextAnchor& anchor, const ValueSource& source) {
    anchor = PlaceNamed(source.Text());
}

Vec2 AlignmentOf(TextAnchor anchor) {
    // "right" has index 5, thus row 1 and column 2, which gives (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    return Vec2(column, row) * 0.5f;
}

Vec2 ParseRectPoint(std::string_view text) {
    const auto words = Words(text);
    if (words.size() == 2) return {ParseFloat(words[0]), ParseFloat(words[1])};
    const Vec2 alignment = AlignmentOf(PlaceNamed(text));
    // Alignment counts down from the top, rectangle points up from the bottom: "top" turns from
    // (0.5, 0) into (0.5, 1).
    return {alignment.x, 1 - alignment.y};
}

Padding Padding::Parse(std::string_view text) {
    const auto words = Words(text);
    if (words.size() != 1 && words.size() != 2 && words.size() != 4) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not one, two or four numbers");
    }
    // The remainder repeats short lists: two words are read as 0, 1, 0, 1, and one word serves all
    // four edges.
    const auto edge = [&](std::size_t index) { return ParseFloat(words[index % words.size()]); };
    return {edge(0), edge(1), edge(2), edge(3)};
}

}  // namespace engine
