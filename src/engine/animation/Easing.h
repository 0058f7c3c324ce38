#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/base/Fields.h"

namespace engine {

// clang-format off
enum class EaseType : std::int32_t {
    Lerp, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce
};
VANTEL_ENUM(EaseType,
    Lerp, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);
// clang-format on

/// The usual easing curves, shared by clips, tweens and the game's own fades.
class Easing {
public:
    /// Maps the progress `value` onto `from`..`to`; 0 and 1 give the ends exactly. Only the bounce curves read
    /// `amplitudeDuration`, which stretches their progress; no curve's height depends on `amplitude`.
    static float Ease(EaseType type, float from, float to, float value, bool clamp = true, float amplitude = 1,
                      float amplitudeDuration = 1);
    static float Ease(EaseType type, float value) { return Ease(type, 0, 1, value); }

    static glm::vec2 EaseVector2(EaseType type, glm::vec2 from, glm::vec2 to, float value, bool clamp = true,
                                 float amplitude = 1, float amplitudeDuration = 1);
    static glm::vec3 EaseVector3(EaseType type, glm::vec3 from, glm::vec3 to, float value, bool clamp = true,
                                 float amplitude = 1, float amplitudeDuration = 1);
    static glm::vec4 EaseColor(EaseType type, glm::vec4 from, glm::vec4 to, float value, bool clamp = true,
                               float amplitude = 1, float amplitudeDuration = 1);
};

}  // namespace engine
