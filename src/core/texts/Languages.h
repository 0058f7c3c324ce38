#pragma once

#include <string>
#include <string_view>

namespace vantel {

/// The game's code for the language of a system locale such as "he_IL.UTF-8"; "en" for any that it has none for.
std::string LanguageCodeOf(std::string_view locale);

}  // namespace vantel
