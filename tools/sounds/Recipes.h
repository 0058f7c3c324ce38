#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/Signal.h"

namespace sounds {

/// How one sound file is made.
struct Recipe {
    std::string name;
    /// The level of its loudest fifth of a second, in decibels below full scale.
    float loudness;
    std::function<Signal()> make;
    /// The length of a loop; 0 for a sound that plays once.
    float loopSeconds = 0;
};

std::vector<Recipe> InterfaceSounds();
std::vector<Recipe> HuntSounds();
std::vector<Recipe> AnimalCalls();
std::vector<Recipe> Ambiences();
std::vector<Recipe> Music();

}  // namespace sounds
