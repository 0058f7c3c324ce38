#pragma once

#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace vantel {

// The game is written in the engine's words.
using namespace engine;

}  // namespace vantel
