/*
 * Looks up the booster by the id that the derived container supplies, and switches one button
 * between claiming it and showing its contents.
 */
#include "screens/main/boosters/BoosterContainer.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "meta/rewards/RewardManager.h"

namespace vantel {

std::shared_ptr<BoosterModel> ABoosterContainer::Booster() const {
    return Manager::m.rewardManager->GetBoosterModel(BoosterId());
}

void ABoosterContainer::SetClaimable(bool canClaim) {
    claimButton->SetOnClick(this, canClaim ? &ABoosterContainer::ClaimOnce : &ABoosterContainer::ShowInfo);
    claimText->SetActive(canClaim);
}

// The reply changes the model, and the refresh that follows brings the button back.
void ABoosterContainer::ClaimOnce() {
    // Cleared before the request goes out, so a second tap in the meantime sends nothing.
    claimButton->onClick.Clear();
    Claim();
}

void ShowBoosterGreyed(Image& picture, bool greyed, const std::shared_ptr<Material>& desaturate) {
    picture.SetMaterial(greyed ? desaturate : nullptr);
    picture.SetAlpha(greyed ? 0.5f : 1);
}

}  // namespace vantel
