#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// How the tags around a character make it look.
struct CharacterStyle {
    std::optional<Color> color;
    float scale = 1;  ///< Of the text's own size.
    bool bold = false;
    bool italic = false;
    int link = -1;  ///< Index into RichText::links.
};

/// A text with its tags taken out: <b>, <i>, <color=#rrggbb>, <size=40> or <size=80%>, <link="id"> and <noparse>.
/// A tag that is unknown, malformed or without its partner stays in the text.
struct RichText {
    struct Character {
        char32_t code;
        int source;  ///< Its index among the characters of the text as written, tags included.
        int style;   ///< Index into `styles`.
    };

    /// `fontSize` is what absolute sizes are measured against.
    static RichText Parse(std::string_view text, float fontSize);
    static RichText Plain(std::string_view text);

    /// What a reader sees.
    std::string Visible() const;

    std::vector<Character> characters;
    std::vector<CharacterStyle> styles{1};
    std::vector<std::string> links;
};

}  // namespace engine
