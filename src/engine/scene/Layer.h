#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One of up to 32 named groups of objects, by which cameras and rays choose. A name gets its number at first use.
struct Layer {
    static Layer Named(std::string_view name);
    static Layer Parse(std::string_view text) { return Named(text); }

    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

    /// 0 is "Default".
    uint8_t index = 0;
};

/// A set of layers.
struct LayerMask {
    /// Names with spaces between them; "all" stands for every layer, and "-Name" takes one away.
    static LayerMask Parse(std::string_view text);
    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }
    static LayerMask Of(std::string_view name) { return Of(Layer::Named(name)); }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

}  // namespace engine
