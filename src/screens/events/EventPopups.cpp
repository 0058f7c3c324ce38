/*
 * Fills two event popups and handles their buttons. The reward window marks its threshold as
 * obtained and claims the pack, while the solo end window is dismissed first and may then present
 * its pack.
 */
#include "screens/events/EventPopups.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Popups.h"
#include "meta/events/EventState.h"
#include "screens/events/EventRewardLine.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void EventRewardWindow::Setup(std::shared_ptr<EventState> eventState, std::shared_ptr<EventThresholdState> reached,
                              const GrantedItemPackInfo& pack) {
    RewardWindowBase::Setup();
    event = std::move(eventState);
    threshold = std::move(reached);
    reward = pack;
    eventImage->SetEntry(event->RewardBanner());
    eventName->SetParameters(event->Name());
    eventRewardLine->Setup(*event, threshold);
    // The pointer goes to the member copy, which lives as long as the window, and not to the
    // caller's pack.
    noRewardText->SetActive(!SetRewards(&reward));
    claimButton->SetOnClick(this, &EventRewardWindow::Claim);
}

void EventRewardWindow::Claim() {
    // Marked first, so that whatever ClaimReward sets off already finds the threshold obtained.
    threshold->obtained.SetValue(true);
    ClaimReward(reward);
}

void EventSoloEndWindow::Setup(const AssetBundleEntry& rewardBanner, const std::string& name,
                               const GrantedItemPackInfo& pack, int scoreAmount) {
    image->SetEntry(rewardBanner);
    eventName->SetId(name);
    score->SetAmount(scoreAmount);
    reward = pack;
    backButton->SetOnClick(this, &EventSoloEndWindow::Back);
}

void EventSoloEndWindow::Back() {
    meta::Dismiss(this);
    // A pack with none of these five parts brings up no reward window; a single booster is enough
    // to show it.
    const bool holdsMoreThanCards = reward.soft_currency() > 0 || reward.hard_currency() > 0 ||
                                    !reward.weapon_tokens().empty() || !reward.boosters().empty() ||
                                    !reward.buffs().empty();
    if (holdsMoreThanCards) Presenter::Current().ShowReward(reward);
}

}  // namespace vantel
