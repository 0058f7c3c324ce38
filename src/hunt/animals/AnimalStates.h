#pragma once

#include <type_traits>

#include "core/Vantel.h"

namespace vantel {

enum class EAnimalState { NONE = 0, IDLE = 1, WALK = 2, TROT = 4, SNEAK = 8, RUN = 16, DEATH = 32 };
VANTEL_ENUM(EAnimalState, NONE, IDLE, WALK, TROT, SNEAK, RUN, DEATH);

/// Flags: the gaits that an animal has besides walking and standing.
enum class EOptionalAnimalStates { TROT = 1, SNEAK = 2, RUN = 4 };
VANTEL_ENUM(EOptionalAnimalStates, TROT, SNEAK, RUN);

/// Flags: an animal has one, a path those it has room for.
enum class EAnimalSize { SMALL = 1, MEDIUM = 2, LARGE = 4 };
VANTEL_ENUM(EAnimalSize, SMALL, MEDIUM, LARGE);

template <class Flags>
    requires std::same_as<Flags, EOptionalAnimalStates> || std::same_as<Flags, EAnimalSize>
constexpr bool Includes(Flags set, Flags member) {
    return (static_cast<int>(set) & static_cast<int>(member)) == static_cast<int>(member);
}

}  // namespace vantel
