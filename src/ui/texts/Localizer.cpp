/*
 * Turns a text id into the string on the label, translated and filled with values. The setters
 * store what they are given and then draw; Refresh can rebuild the text from that state alone,
 * which a change of language relies on. Stored placeholders take precedence over parameters there,
 * so SetId and SetTextDontTranslate drop them.
 */
#include "ui/texts/Localizer.h"

#include <clocale>
#include <cwctype>

#include "engine/base/Strings.h"
#include "engine/text/Utf8.h"

namespace vantel {
namespace {

/// Tags and placeholders stay as they are written.
std::string Capitals(std::string_view text) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const std::u32string letters = DecodeUtf8(text);
    std::u32string capitals;
    for (size_t index = 0; index < letters.size(); ++index) {
        const char32_t letter = letters[index];
        const bool opens = letter == '<' || letter == '{';
        const size_t close = opens ? letters.find(letter == '<' ? U'>' : U'}', index) : std::u32string::npos;
        // An opening sign without its partner is treated as a letter: "a < b" becomes "A < B",
        // while "<b>hi {name}" becomes "<b>HI {name}".
        if (close != std::u32string::npos) {
            capitals += letters.substr(index, close - index + 1);
            index = close;
        } else if (letter == U'ß') {
            // The library call maps one character to one, so this letter needs its own case:
            // "Straße" becomes "STRASSE".
            capitals += U"SS";
        } else {
            capitals += static_cast<char32_t>(unicode != nullptr ? towupper_l(letter, unicode) : std::towupper(letter));
        }
    }
    return EncodeUtf8(capitals);
}

}  // namespace

void Localizer::SetId(std::string textId) {
    id = std::move(textId);
    translateText = true;
    placeholders.reset();
    Refresh();
}

void Localizer::SetText(std::string textId, std::vector<std::string> values) {
    // Stored before SetId, which redraws; the other way round, the new text would first be drawn
    // with the old values.
    parameters = std::move(values);
    SetId(std::move(textId));
}

void Localizer::SetParameters(std::vector<std::string> values) {
    parameters = std::move(values);
    Refresh();
}

void Localizer::SetTextDontTranslate(std::string text) {
    id = std::move(text);
    translateText = false;
    placeholders.reset();
    Refresh();
}

void Localizer::TranslateParametrizedText(const std::string& textId, const PlaceholderLookup& lookup) {
    id = textId;
    // Starts an empty map, which the lookup below fills. The lookup itself is not kept, so a later
    // Refresh does not need the record. Names without a value are not stored, and Refresh finds
    // them missing again.
    placeholders.emplace();
    Show(Manager::m.lingroveManager->FillPlaceholders(id, [&](std::string_view name) {
        auto value = lookup(name);
        if (value) placeholders->emplace(name, *value);
        return value;
    }));
}

std::string Localizer::TranslateText(const std::string& textId) const {
    if (textId.empty()) return {};
    // Line breaks are replaced before the capitals, which would turn the written "\n" into "\N".
    const std::string text = ReplaceAll(Lingrove(textId), "\\n", "\n");
    return uppercase ? Capitals(text) : text;
}

void Localizer::Refresh() {
    if (placeholders) {
        Show(Manager::m.lingroveManager->FillPlaceholders(id, [this](std::string_view name) {
            const auto found = placeholders->find(name);
            return found != placeholders->end() ? std::optional(found->second) : std::nullopt;
        }));
        return;
    }
    // Without parameters the text is not formatted, so braces in it appear as written.
    if (!translateText || parameters.empty()) {
        Show(translateText ? TranslateText(id) : id);
        return;
    }
    const Ref<LingroveManager> texts = Manager::m.lingroveManager;
    std::vector<FormatArg> arguments;
    arguments.reserve(parameters.size());
    for (const std::string& parameter : parameters) {
        arguments.emplace_back(texts && texts->HasLingrove(parameter) ? texts->GetLingrove(parameter) : parameter);
    }
    // Parameters go in after the capitals and keep their case: "Level {0}" with "iron" gives
    // "LEVEL iron".
    Show(Formatted(TranslateText(id), arguments));
}

}  // namespace vantel
