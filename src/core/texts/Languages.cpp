/*
 * Turns a system locale into a game language code: it normalises the tag, tries the codes that
 * stay the same, then the renamed ones, and falls back to English.
 */
#include "core/texts/Languages.h"

#include <algorithm>

#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"

namespace vantel {

std::string LanguageCodeOf(std::string_view locale) {
    static const std::vector<std::string_view> sameCode = engine::Words(
        "af ar bg ca cs da de el es et eu fi fo fr hu in is it iw ja ko lt lv nl no pl pt ro ru sh sk sl sv th tr uk "
        "vi");
    static const engine::OrderedMap<std::string_view, std::string_view> otherCode = {
        {"be", "by"},      {"he", "iw"},      {"id", "in"},        {"nb", "no"},        {"nn", "no"},
        {"sr", "sh"},      {"hr", "sh"},      {"bs", "sh"},        {"zh_cn", "zh-s"},   {"zh_sg", "zh-s"},
        {"zh_tw", "zh-t"}, {"zh_hk", "zh-t"}, {"zh_hans", "zh-s"}, {"zh_hant", "zh-t"}, {"zh_mo", "zh-t"}};

    const std::string tag = engine::ReplaceAll(engine::ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_");
    const size_t languageEnd = tag.find('_');
    std::string language = tag.substr(0, languageEnd);
    if (std::ranges::find(sameCode, language) != sameCode.end()) return language;

    // Chinese alone keeps its second part: "zh-Hant-TW" is normalised to "zh_hant_tw", looked up
    // as "zh_hant" and gives "zh-t". A bare "zh" is in neither list and gives "en".
    const std::string_view* code =
        otherCode.Find(language == "zh" ? tag.substr(0, tag.find('_', languageEnd + 1)) : language);
    return std::string(code != nullptr ? *code : "en");
}

}  // namespace vantel
