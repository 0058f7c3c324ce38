#pragma once

#include <cmath>
#include <string_view>

namespace vantel {

/// Helps with the figures on lure cards.
struct CardStatsUtils {
    /// The lighter the weight, the more decimals. Halves round to the even neighbour.
    static std::string_view GetWeightFormat(float value) {
        if (std::nearbyint(std::abs(value)) >= 10) return "F0";
        return std::nearbyint(std::abs(value * 10)) >= 1 ? "F1" : "F2";
    }
};

}  // namespace vantel
