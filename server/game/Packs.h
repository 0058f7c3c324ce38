#pragma once

#include "server/game/Turn.h"

/// Item packs: a granted pack waits, its boosters already opened, and is credited when the client claims it.
namespace server::packs {

/// The wire form of a reward, `count` times over.
ItemPackInfo Describe(const ItemPackModel& reward, int count = 1);

/// Adds a pack to the unclaimed ones and returns it.
GrantedItemPackInfo Grant(Turn& turn, const ItemPackInfo& contents);
GrantedItemPackInfo GrantBooster(Turn& turn, const std::string& boosterId);

/// Grants a reward as the `reward` of a message, unless it is empty.
void GrantIn(Turn& turn, auto& message, const ItemPackModel& reward) {
    const ItemPackInfo contents = Describe(reward);
    if (contents.ByteSizeLong() > 0) *message.mutable_reward() = Grant(turn, contents);
}

/// The reward of a place in a ranking; empty when it has none.
ItemPackModel RewardOfPlace(const std::vector<vantel::RankingRewardItem>& rewards, int place);

/// Credits an unclaimed pack.
void Credit(Turn& turn, int64_t packId);

ClaimGrantedItemPackReply Claim(Turn& turn, const ClaimGrantedItemPackRequest& request);
ClaimDeferredRewardReply ClaimDeferred(Turn& turn, const ClaimDeferredRewardRequest& request);

}  // namespace server::packs
