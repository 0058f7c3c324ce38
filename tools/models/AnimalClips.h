#pragma once

#include "tools/models/AnimalRig.h"

namespace models {

/// Every clip of an animal: the gaits, the idles, the startle, the falls and the gestures.
std::vector<Clip> AnimalClips(const AnimalRig& rig);

}  // namespace models
