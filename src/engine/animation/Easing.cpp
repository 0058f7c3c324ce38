/*
 * Turns progress into an eased value between two ends. The public functions for floats, vectors
 * and colours all pass through one template, which settles the exact ends first and then scales
 * the distance by a curve fraction. That fraction is found by splitting the enumerator into a
 * family and a direction, so each family needs only its rising curve; the out and in-out forms are
 * mirrored or halved from it. Nothing here keeps state.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// The curves come in families of three: in, out (its mirror image) and in-out (half of each).
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

float BounceOut(float x) {
    // All four arcs share one steepness and differ only in where they bottom out. They meet at
    // height 1: at x = 1/2.75 the first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
    const auto arc = [x](float centre, float height) { return 7.5625f * (x - centre) * (x - centre) + height; };
    if (x < 1 / 2.75) return arc(0, 0);
    if (x < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (x < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The rising curve of a family. The in-out forms of the overshooting families swing wider.
float Rise(Family family, float t, bool wide) {
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: {
            const float period = wide ? 0.45f : 0.3f;
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
        }
        case Family::Back: {
            // The curve is negative while t < overshoot / (overshoot + 1), about 0.63 for the
            // narrow form, where it dips to roughly -0.1 before rising.
            const float overshoot = wide ? 2.5949094f : 1.70158f;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Fraction(EaseType type, float t, float bounceDuration) {
    if (type == EaseType::Lerp) return t;
    // Relies on the order of EaseType: after Lerp, families in the order of Family, each as in,
    // out, in-out. OutBack is 26, so index 25 gives family 8 (Back) and direction 1 (Out). A new
    // curve must keep this pattern in both enums.
    const int index = static_cast<int>(type) - static_cast<int>(EaseType::InQuad);
    const auto family = static_cast<Family>(index / 3);
    if (family == Family::Bounce) t /= bounceDuration;
    switch (static_cast<Direction>(index % 3)) {
        case Direction::In: return Rise(family, t, false);
        case Direction::Out: return 1 - Rise(family, 1 - t, false);
        case Direction::InOut: break;
    }
    // Each half runs the rising curve at double speed and half height. For Quad, t = 0.25 gives
    // 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? Rise(family, 2 * t, true) / 2 : 1 - Rise(family, 2 - 2 * t, true) / 2;
}

template <class Value>
Value EaseValue(EaseType type, Value from, Value to, float value, bool clamp, float bounceDuration) {
    if (clamp) value = std::clamp(value, 0.0f, 1.0f);
    // The ends are returned directly because some curves miss them: the rising Expo curve still
    // gives 2^-10 at 0, and a bounce duration other than 1 moves the end of the bounce.
    if (value == 0) return from;
    if (value == 1) return to;
    return from + (to - from) * Fraction(type, value, bounceDuration);
}

}  // namespace

float Easing::Ease(EaseType type, float from, float to, float value, bool clamp, float, float amplitudeDuration) {
    return EaseValue(type, from, to, value, clamp, amplitudeDuration);
}

glm::vec2 Easing::EaseVector2(EaseType type, glm::vec2 from, glm::vec2 to, float value, bool clamp, float,
                              float amplitudeDuration) {
    return EaseValue(type, from, to, value, clamp, amplitudeDuration);
}

glm::vec3 Easing::EaseVector3(EaseType type, glm::vec3 from, glm::vec3 to, float value, bool clamp, float,
                              float amplitudeDuration) {
    return EaseValue(type, from, to, value, clamp, amplitudeDuration);
}

glm::vec4 Easing::EaseColor(EaseType type, glm::vec4 from, glm::vec4 to, float value, bool clamp, float,
                            float amplitudeDuration) {
    return EaseValue(type, from, to, value, clamp, amplitudeDuration);
}

}  // namespace engine
