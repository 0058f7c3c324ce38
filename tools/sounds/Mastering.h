#pragma once

#include <filesystem>

#include "tools/sounds/Recipes.h"

namespace sounds {

/// Makes a sound, closes its ends and sets its level. Throws if the result is unfit to be played.
Signal Master(const Recipe& recipe);

void WriteWav(const std::filesystem::path& file, const Signal& signal);

}  // namespace sounds
