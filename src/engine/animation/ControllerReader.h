#pragma once

#include "engine/animation/AnimatorController.h"

namespace engine {

/// Builds a controller from its root element and the controllers it is based on. Throws `DataError`.
AnimatorController ReadController(const DataNode& root);

}  // namespace engine
