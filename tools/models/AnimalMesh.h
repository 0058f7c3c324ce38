#pragma once

#include "tools/models/AnimalRig.h"

namespace models {

constexpr int detailLevels = 3;

/// An animal's skinned mesh, standing; level 0 is the finest.
Mesh AnimalMesh(const AnimalRig& rig, int level);

/// A whole animal: bones, organ points, detail levels and clips.
Model AnimalModel(const AnimalRig& rig);

}  // namespace models
