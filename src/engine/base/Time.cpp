#include "engine/base/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float maxScale = 100;
constexpr float minFixedSeconds = 0.0001f;

}  // namespace

Time::State Time::state;

double Time::Real() {
    return ToSeconds(Engine::Config().clock->Elapsed());
}

UtcTime Time::Utc() {
    return Engine::Config().clock->Utc();
}

// The bound stands first in each max, so that a NaN gives the bound.
void Time::SetScale(float scale) {
    state.scale = std::min(maxScale, std::max(0.0f, scale));
}

void Time::SetFixedDelta(float seconds) {
    state.fixedDelta = std::max(minFixedSeconds, seconds);
}

}  // namespace engine
