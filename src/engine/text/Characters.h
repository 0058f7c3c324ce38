#pragma once

namespace engine {

/// By the character's Unicode category.
bool IsLetterOrDigit(char32_t character);
bool IsPunctuation(char32_t character);

}  // namespace engine
