#pragma once

#include <string>

#include "tools/models/Model.h"

namespace models {

/// Writes a model as binary glTF 2.0.
void WriteGltf(const Model& model, const std::string& path);

}  // namespace models
