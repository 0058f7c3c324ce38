#pragma once

#include "tools/models/AnimalRig.h"
#include "tools/models/Picture.h"

namespace models {

/// Head and shoulders, for the cards.
Picture Portrait(const AnimalRig& rig, const Model& model);
/// The whole animal.
Picture Figure(const AnimalRig& rig, const Model& model);
/// A rifle with its scope, from the side.
Picture RifleIcon(const RifleStyle& style);

/// Writes contact sheets of all models and clips, and prints a table of the animals' measures.
void WriteReview(const std::vector<Species>& animals, const std::vector<RifleStyle>& rifles, const std::string& folder);

}  // namespace models
