/*
 * Fills the slots of the older panels, from whole rows down to single stars and conditions. A
 * slot's Setup draws random states, passes them to its parts and wires its buttons. Claiming only
 * changes what is on screen: the clicks set animator values and switch objects, and nothing is
 * stored or sent.
 */
#include "screens/profile/older/OlderSlots.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "screens/album/CardsAlbumWindow.h"
#include "screens/profile/older/SampleValues.h"
#include "ui/layout/SlicedImage.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

void ShowSampleStars(const std::vector<Ref<AchievementStarElement>>& stars) {
    // The count drops with each star, so the earned ones come first: with 3 stars and a draw of 2,
    // they get true, true, false.
    int left = SampleNumber(0, static_cast<int>(stars.size()));
    for (const Ref<AchievementStarElement>& star : stars) star->SetEarned(left-- > 0);
}

/// Gives the share that is reached.
float ShowSampleProgress(LocationProgressCondition& condition) {
    // The target is at least 1, so the division below is never by zero, and reached stays within
    // it, so the share lies between 0 and 1.
    const int target = SampleNumber(1, 20);
    const int reached = SampleNumber(0, target);
    condition.Setup(reached, target);
    return static_cast<float>(reached) / static_cast<float>(target);
}

}  // namespace

void ProgressBar::SetProgress(float fraction) {
    fill->SetFillAmount(fraction);
    label->SetText(Format("{0:0%}", fraction));
}

void LocationProgressCondition::Setup(int reached, int target) {
    progress->SetText(fmt::format("{0}/{1}", reached, target));
    done->SetActive(reached >= target);
}

void ProfileProgressSlotElement::Setup(bool isOpen) {
    open->SetActive(isOpen);
    locked->SetActive(!isOpen);
    if (!isOpen) {
        unlockLevel->SetAmount(SampleNumber(2, 50));
        return;
    }
    float total = 0;
    for (const Ref<LocationProgressCondition>& condition : conditions) total += ShowSampleProgress(*condition);
    // The bar shows the mean share, not the share of finished conditions: 5/10 and 1/1 give 0.75.
    // The slot needs at least one condition, since their number is the divisor.
    progressBar->SetProgress(total / static_cast<float>(conditions.size()));
}

void AchievementSlotElement::Setup() {
    ShowSampleProgress(*progress);
    reward->SetText(Format("{0:x 0}", SampleNumber(1, 100)));
    ShowSampleStars(stars);
    claimButton->SetOnClick(this, [this] {
        animator->SetTrigger("claimReward");
        animator->SetBool("isClaimed", true);
    });
}

void CollectionElement::Setup() {
    ShowSampleStars(stars);
    lock->SetActive(SampleChoice());
    button->SetOnClick(this, [] { Manager::m.windowManager->Push<CardsAlbumWindow>()->Setup(); });
}

void CollectionRewardSlot::Setup() {
    enum { Locked, Claimable, Done };
    // Locked and Done serve as the ends of the range, so they must stay first and last in the
    // enum.
    const int state = SampleNumber(Locked, Done);
    locked->SetActive(state == Locked);
    SetActive(claimButton, state == Claimable);
    done->SetActive(state == Done);
    // The kind of reward is drawn at setup and kept, so the click does not draw again.
    claimButton->SetOnClick(this, [this, isResource = SampleChoice()] {
        animator->SetTrigger(isResource ? "resourceClaim" : "defaultClaim");
        SetActive(claimButton, false);
        done->SetActive(true);
    });
}

void CollectionSlotElement::Setup() {
    // At least one element is shown. Those past the drawn number are hidden but still set up.
    int left = SampleNumber(1, static_cast<int>(collections.size()));
    for (const Ref<CollectionElement>& collection : collections) {
        SetActive(collection, left-- > 0);
        collection->Setup();
    }
    rewardSlot->Setup();
}

}  // namespace vantel
