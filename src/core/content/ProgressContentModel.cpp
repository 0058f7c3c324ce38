/*
 * Finds the player level for an amount of experience.
 */
#include "core/content/ProgressContentModel.h"

#include <algorithm>

namespace vantel {

int ProgressContentModel::LevelAt(int experience) const {
    if (levels.empty()) return 0;
    const auto found = std::ranges::find_if(levels, [&](const auto& level) { return level.xp > experience; });
    // With xp 100 and 250, experience 100 gives 1; 250 finds none, so 2 - 1 = 1.
    return static_cast<int>(found - levels.begin()) - (found == levels.end() ? 1 : 0);
}

}  // namespace vantel
