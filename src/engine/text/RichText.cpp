/*
 * Splits marked-up text into visible characters and the styles they refer to. `FindTags` first
 * collects the tags that are well formed and have a partner; whatever it leaves out remains
 * visible as text. `Parse` then walks the source once, skips those tags and adds a combined style
 * at each of them. Offsets count decoded characters, not bytes.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr std::size_t longestTag = 512;  // characters; keeps a text full of '<' from being searched over and over
constexpr float largestScale = 20;

enum class TagKind { Bold, Italic, Color, Size, Link, NoParse };

// `begin` and `end` enclose the tag with both brackets, `end` being one past it. `partner` stays
// -1 until the matching tag is found.
struct Tag {
    std::size_t begin = 0;
    std::size_t end = 0;
    TagKind kind = TagKind::Bold;
    bool closing = false;
    CharacterStyle style;
    std::string value;
    int partner = -1;
};

std::optional<Color> ReadColor(std::string_view value) {
    static const std::map<std::string_view, std::string_view> named = {
        {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff0000"},    {"green", "#00ff00"},
        {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ff8000"}, {"purple", "#a020f0"}};
    const auto found = named.find(ToLower(value));
    try {
        return Color::Parse(found != named.end() ? found->second : value);
    } catch (const std::invalid_argument&) {
        // An unknown colour is no error: the tag is merely not recognised and stays in the text.
        return {};
    }
}

// Gives a factor on the font size. At size 20, "150%", "30" and "+10" all give 1.5, and "-5" gives
// 0.75.
std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (percent) value.remove_suffix(1);
    // `from_chars` accepts a minus sign but no plus sign.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return {};
    const float scale = percent ? number / 100 : number / fontSize + (relative ? 1.0f : 0.0f);
    // Written as a negation so that "nan", which `from_chars` can read, is refused as well.
    if (!(scale >= 0 && scale <= largestScale)) return {};
    return scale > 0 ? scale : 1;
}

/// The tag that starts at `begin`, if a well-formed one does.
std::optional<Tag> ReadTag(std::u32string_view text, std::size_t begin, float fontSize) {
    static const std::map<std::string_view, TagKind> kinds = {{"b", TagKind::Bold},      {"i", TagKind::Italic},
                                                              {"color", TagKind::Color}, {"size", TagKind::Size},
                                                              {"link", TagKind::Link},   {"noparse", TagKind::NoParse}};
    const std::u32string_view rest = text.substr(begin + 1, longestTag);
    // Stops at the next bracket of either kind: in "<<b>" the first '<' is plain text and the
    // second starts a tag.
    const std::size_t length = rest.find_first_of(U"<>");
    if (length == rest.npos || rest[length] != '>') return {};

    // `length` leaves out both brackets: "<b>" at 0 has length 1 and ends at 3.
    Tag tag{begin, begin + length + 2};
    std::string name = EncodeUtf8(rest.substr(0, length));
    tag.closing = name.starts_with('/');
    if (tag.closing) name.erase(0, 1);
    const std::size_t equals = name.find('=');
    if (equals != name.npos) {
        tag.value = name.substr(equals + 1);
        name.erase(equals);
        if (tag.value.size() >= 2 && tag.value.front() == '"' && tag.value.back() == '"') {
            tag.value = tag.value.substr(1, tag.value.size() - 2);
        }
    }
    // Texts may have been put into upper case together with their tags.
    const auto kind = kinds.find(ToLower(name));
    if (kind == kinds.end()) return {};
    tag.kind = kind->second;

    const bool takesValue =
        !tag.closing && (tag.kind == TagKind::Color || tag.kind == TagKind::Size || tag.kind == TagKind::Link);
    // A value must be there exactly when the tag takes one, so "<color>", "<b=1>" and "</size=3>"
    // all stay text.
    if (takesValue != (equals != name.npos)) return {};
    if (takesValue && tag.kind == TagKind::Color) {
        tag.style.color = ReadColor(tag.value);
        if (!tag.style.color) return {};
    } else if (takesValue && tag.kind == TagKind::Size) {
        const auto scale = ReadScale(tag.value, fontSize);
        if (!scale) return {};
        tag.style.scale = *scale;
    }
    return tag;
}

std::vector<Tag> FindTags(std::u32string_view text, float fontSize) {
    std::vector<Tag> tags;
    // Each kind has its own stack, so tags of different kinds may overlap, as in "<b><i></b></i>".
    std::map<TagKind, std::vector<int>> open;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        auto tag = ReadTag(text, at, fontSize);
        if (!tag) continue;
        const bool endsVerbatim = tag->kind == TagKind::NoParse && tag->closing;
        // Inside a verbatim stretch only its closing tag counts.
        if (!open[TagKind::NoParse].empty() && !endsVerbatim) continue;

        const int index = static_cast<int>(tags.size());
        std::vector<int>& ofKind = open[tag->kind];
        if (!tag->closing) {
            ofKind.push_back(index);
        } else if (!ofKind.empty()) {
            tag->partner = ofKind.back();
            tags[tag->partner].partner = index;
            ofKind.pop_back();
        }
        tags.push_back(std::move(*tag));
    }
    // Tags without a partner go, and thereby stay visible. The remaining `partner` indices no
    // longer fit the shortened list; only their sign was of use.
    std::erase_if(tags, [](const Tag& tag) { return tag.partner < 0; });
    return tags;
}

}  // namespace

RichText RichText::Parse(std::string_view text, float fontSize) {
    const std::u32string source = DecodeUtf8(text);
    std::vector<Tag> tags = FindTags(source, fontSize);

    RichText result;
    std::map<TagKind, std::vector<CharacterStyle>> open;
    const auto innermost = [&](TagKind kind) { return open[kind].empty() ? CharacterStyle() : open[kind].back(); };
    auto tag = tags.begin();
    for (std::size_t at = 0; at < source.size();) {
        // The tags are in source order and do not overlap, so one iterator suffices.
        if (tag == tags.end() || tag->begin != at) {
            // Refers to the style added last. In "<b>a</b>" the 'a' keeps its source index 3.
            result.characters.push_back({source[at], static_cast<int>(at), static_cast<int>(result.styles.size()) - 1});
            ++at;
            continue;
        }
        if (tag->kind == TagKind::Link && !tag->closing) {
            tag->style.link = static_cast<int>(result.links.size());
            result.links.push_back(tag->value);
        }
        if (tag->closing) {
            // There is always an entry to remove, because only pairs are left and the opening tag
            // comes first.
            open[tag->kind].pop_back();
        } else {
            open[tag->kind].push_back(tag->style);
        }
        // Built from the innermost open tag of each kind, so closing an inner colour brings the
        // outer one back.
        result.styles.push_back({innermost(TagKind::Color).color, innermost(TagKind::Size).scale,
                                 !open[TagKind::Bold].empty(), !open[TagKind::Italic].empty(),
                                 innermost(TagKind::Link).link});
        at = (tag++)->end;
    }
    return result;
}

// Tags are not looked for, so they show as written, and each character's index is its place in the
// source.
RichText RichText::Plain(std::string_view text) {
    RichText result;
    for (const char32_t code : DecodeUtf8(text)) {
        result.characters.push_back({code, static_cast<int>(result.characters.size()), 0});
    }
    return result;
}

std::string RichText::Visible() const {
    std::u32string codes;
    for (const Character& character : characters) codes.push_back(character.code);
    return EncodeUtf8(codes);
}

}  // namespace engine
