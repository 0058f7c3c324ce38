#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/system/RawInput.h"

union SDL_Event;

namespace engine {

/// Turns SDL's input events into our own.
class SdlInput {
public:
    /// `windowSize` is in the window's units, which on a dense display are larger than pixels.
    std::optional<RawEvent> Translate(const SDL_Event& event, Vec2 windowSize);

private:
    /// The lowest number that no other finger on the screen has.
    int NumberOf(std::int64_t finger, bool lifted);

    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace engine
