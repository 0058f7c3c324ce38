/*
 * Turns arguments into repeatable fractions by hashing, and draws random values from a generator
 * that the caller passes in.
 */
#include "server/game/Chance.h"

#include <cmath>
#include <numbers>

namespace server {

namespace {

/// The finaliser of SplitMix64.
uint64_t Mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace

double FixedChance(std::string_view subject, int64_t first, int64_t second) {
    uint64_t state = Mix(Mix(first) ^ second);
    for (const unsigned char letter : subject) state = Mix(state ^ letter);
    // The top 53 bits fit a double exactly, which keeps the result below 1.
    return static_cast<double>(state >> 11) * 0x1p-53;
}

int Draw(engine::Random& random, const vantel::Range& range) {
    // Range leaves out its upper bound: for 1 to 3 it draws 0 to 2, returned as 1 to 3.
    return random.Range(range.min - 1, range.max) + 1;
}

double Draw(engine::Random& random, const vantel::LognormalParams& params) {
    const double radius = std::sqrt(-2 * std::log(1 - double{random.Value()}));
    const double normal = radius * std::cos(2 * std::numbers::pi * random.Value());
    return params.mean * std::exp(params.standardDeviation * normal);
}

}  // namespace server
