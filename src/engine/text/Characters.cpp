/*
 * Classifies characters by the general category that HarfBuzz's built-in Unicode data gives them.
 */
#include "engine/text/Characters.h"

#include <hb.h>

namespace engine {
namespace {

hb_unicode_general_category_t CategoryOf(char32_t character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

}  // namespace

bool IsLetterOrDigit(char32_t character) {
    const auto category = CategoryOf(character);
    // HarfBuzz lists the letter categories next to each other, so a range covers them; the same
    // holds for punctuation below. Symbols such as '+' belong to neither.
    return category == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER ||
           (category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
            category <= HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER);
}

bool IsPunctuation(char32_t character) {
    const auto category = CategoryOf(character);
    return category >= HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION &&
           category <= HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION;
}

}  // namespace engine
