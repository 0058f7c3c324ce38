/*
 * Gathers the animator parameter names in one place, so that the code that sets them and the code
 * that reads them agree on the spelling.
 */
#pragma once

#include "core/Vantel.h"
#include "engine/animation/AnimatorId.h"

/// The parameters that every animal's controller has.
namespace vantel::AnimalParameters {

// These down to "Detected" are fired as triggers.
constexpr AnimatorId idle = "Idle";
constexpr AnimatorId walk = "Walk";
constexpr AnimatorId trot = "Trot";
constexpr AnimatorId sneak = "Sneak";
constexpr AnimatorId run = "Run";
constexpr AnimatorId forceTrot = "ForceTrot";
constexpr AnimatorId forceSneak = "ForceSneak";
constexpr AnimatorId die = "Die";
constexpr AnimatorId summary = "Summary";
constexpr AnimatorId detected = "Detected";

// Booleans, which hold until they are set again.
constexpr AnimatorId idleLoop = "IdleLoop";
constexpr AnimatorId inSummary = "InSummary";
constexpr AnimatorId useSpecialDeath = "UseSpecialDeath";

// Floats, even where they carry a whole number such as an idle variant.
constexpr AnimatorId idleId = "IdleId";
constexpr AnimatorId dieId = "DieId";
constexpr AnimatorId slopeAngle = "SlopeAngle";

}  // namespace vantel::AnimalParameters
