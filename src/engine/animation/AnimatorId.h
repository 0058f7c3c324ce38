#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name of a parameter, state or layer with its hash. A `static constexpr` one is hashed by the compiler. It does
/// not own its text.
struct AnimatorId {
    constexpr AnimatorId(std::string_view text) : name(text), hash(Hash(text)) {}
    constexpr AnimatorId(const char* text) : AnimatorId(std::string_view(text)) {}
    AnimatorId(const std::string& text) : AnimatorId(std::string_view(text)) {}

    static constexpr int Hash(std::string_view text) {
        uint32_t bits = 2166136261U;
        for (const char letter : text) bits = (bits ^ static_cast<uint8_t>(letter)) * 16777619U;
        return static_cast<int>(bits);
    }

    std::string_view name;
    int hash;
};

}  // namespace engine
