#pragma once

#include <string>
#include <vector>

#include "tools/models/Model.h"

namespace models {

/// One tree, stone or patch of plants. Lengths are in metres; what `count` counts depends on the kind.
struct SceneryDesign {
    std::string id;
    /// conifer (counts tiers), broadleaf (clumps of leaves), rock, log, grass (blades), fern (fronds) or flock (birds).
    std::string kind;
    /// The levels of detail to write, from 0 for the finest to 2.
    std::vector<int> levels{0};
    /// Above 1, that many different ones are made, as <id>_1 and on.
    int variants = 1;
    float height = 1;
    float radius = 1;
    int count = 0;
    /// The bare share of a tree's height, and the radius of its trunk; for grass, half a blade's width.
    float bare = 0;
    float thickness = 0;
    /// How far the wind moves the tips, from 0 to 1.
    float sway = 0;

    /// From the shade of the inside to the tips.
    vec3 dark{};
    vec3 light{};
    vec3 bark{};
    /// Snow or moss on top, a birch's marks, or blossoms; and how much of it there is.
    vec3 accent{};
    float accentShare = 0;
};

/// A design can start from an earlier one ("like"). Variants come as designs of their own.
std::vector<SceneryDesign> ReadScenery(const std::string& path);

/// One node for each level of detail. The model stands on the origin and reaches a little below it.
Model SceneryModel(const SceneryDesign& design);

}  // namespace models
