#pragma once

#include "tools/models/Designs.h"
#include "tools/models/Model.h"

namespace models {

/// A bolt-action rifle with the arms that hold it. The bore is the z axis; the origin is above the trigger.
Model RifleModel(const RifleStyle& style);
/// The rifle's scope. Its optical axis is the z axis.
Model ScopeModel(const RifleStyle& style);
Model BulletModel();

}  // namespace models
