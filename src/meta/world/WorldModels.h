#pragma once

#include "meta/world/LocationModel.h"

namespace vantel {

/// The models of the content's animals and locations. Others reach them through the statics of those two classes.
struct WorldModels {
    /// Makes the models from the loaded content.
    void Build();
    /// Null, and logged, for an id from the server that the content lacks.
    std::shared_ptr<LocationModel> FindLocation(const std::string& id) const;

    AnimalModel::Table animals;
    LocationModel::Table locations;
    std::shared_ptr<LocationModel> currentLocation;
};

}  // namespace vantel
