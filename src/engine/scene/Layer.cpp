/*
 * Numbers layer names in the order of their first use and turns lists of names into bit sets.
 * Names are not removed, so a number keeps its meaning while the program runs.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// One for each bit of `LayerMask::bits`.
constexpr size_t maxLayers = 32;

// A deque, because adding at its end does not move the strings that views from `Name` point at.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = Names();
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    if (index == maxLayers) throw std::length_error("no room for the layer " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    return {static_cast<uint8_t>(index)};
}

std::string_view Layer::Name() const {
    return Names().at(index);
}

LayerMask LayerMask::Parse(std::string_view text) {
    LayerMask mask;
    // Order counts: "all -Water" leaves Water out, while "-Water all" contains it, since "all"
    // replaces the whole mask.
    for (const std::string_view word : Words(text)) {
        if (word == "all") {
            mask = All();
        } else if (word.starts_with('-')) {
            mask = mask.Without(Layer::Named(word.substr(1)));
        } else {
            mask = mask.With(Layer::Named(word));
        }
    }
    return mask;
}

}  // namespace engine
