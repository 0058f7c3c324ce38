#pragma once

namespace vantel {

/// Registers the reward pop-up, and the cards and lists of rewards.
void RegisterRewardComponents();

}  // namespace vantel
