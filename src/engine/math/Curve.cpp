/*
 * Reads curves and gradients from text and evaluates them between two neighbouring keys. Both
 * constructors sort by time, and Around relies on that order for its binary search. The shape of a
 * curve lies in the slopes stored with its keys: Curve::Parse works them out once, and Evaluate
 * feeds them to a cubic Hermite spline. A gradient has no slopes and blends linearly.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/base/Strings.h"

namespace engine {
namespace {

std::vector<std::string_view> KeyParts(std::string_view word, size_t most) {
    auto parts = Split(word, ':');
    if (parts.size() < 2 || parts.size() > most) throw std::invalid_argument(fmt::format("\"{}\" is not a key", word));
    return parts;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean, which is flat at a peak and so keeps the arcs between their keys.
float SmoothSlope(float before, float after) {
    // Slopes 1 and 1/3 give 0.5, nearer the flatter one; opposite signs or a zero give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The keys on both sides of `time`: the same one twice outside their range.
template <class Key>
std::pair<const Key&, const Key&> Around(const std::vector<Key>& keys, float time) {
    // This finds the first key later than `time`, so of several keys at that very time the last
    // one counts, which makes a step.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return {keys.front(), keys.front()};
    if (next == keys.end()) return {keys.back(), keys.back()};
    return {*std::prev(next), *next};
}

}  // namespace

Curve::Curve(std::vector<Key> keysInAnyOrder) : keys(std::move(keysInAnyOrder)) {
    // Stable, so that keys at one time keep their given order and with it the direction of a step.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Parse(std::string_view text) {
    auto words = Words(text);
    const bool smooth = !words.empty() && words.front() == "smooth";
    if (smooth) words.erase(words.begin());

    std::vector<Key> parsed;
    std::vector<std::optional<float>> givenSlopes;
    for (const std::string_view word : words) {
        const auto parts = KeyParts(word, 3);
        parsed.push_back({ParseFloat(parts[0]), ParseFloat(parts[1])});
        givenSlopes.push_back(parts.size() == 3 ? std::optional(ParseFloat(parts[2])) : std::nullopt);
    }
    // The slopes below come from neighbours in the list, before the constructor sorts, so the
    // order must already be right.
    if (!std::ranges::is_sorted(parsed, {}, &Key::time)) throw std::invalid_argument("the keys are out of order");

    for (size_t index = 0; index < parsed.size(); ++index) {
        Key& key = parsed[index];
        key.inSlope = index > 0 ? Slope(parsed[index - 1], key) : 0;
        key.outSlope = index + 1 < parsed.size() ? Slope(key, parsed[index + 1]) : 0;
        // A given slope wins over the computed one. The outer side of an end key counts as 0, so a
        // smooth curve starts and ends flat unless told otherwise.
        if (smooth || givenSlopes[index]) {
            key.inSlope = key.outSlope = givenSlopes[index].value_or(SmoothSlope(key.inSlope, key.outSlope));
        }
    }
    return Curve(std::move(parsed));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to] = Around(keys, time);
    const float span = to.time - from.time;
    using Value = glm::vec<1, float>;
    // The spline runs over 0..1, so slopes per unit of time are scaled by the span. For "0:0 2:4"
    // both tangents are 2 * 2 = 4, and time 1 gives 2, on the straight line.
    return glm::hermite(Value(from.value), Value(from.outSlope * span), Value(to.value), Value(to.inSlope * span),
                        InverseLerp(from.time, to.time, time))
        .x;
}

Gradient::Gradient(std::vector<Key> keysInAnyOrder) : keys(std::move(keysInAnyOrder)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Gradient Gradient::Parse(std::string_view text) {
    std::vector<Key> parsed;
    for (const std::string_view word : Words(text)) {
        const auto parts = KeyParts(word, 2);
        parsed.push_back({ParseFloat(parts[0]), Color::Parse(parts[1])});
    }
    return Gradient(std::move(parsed));
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    const auto [from, to] = Around(keys, time);
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}  // namespace engine
