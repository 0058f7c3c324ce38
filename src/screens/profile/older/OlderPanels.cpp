/*
 * Fills the older profile panels with random sample values. Each Setup draws its numbers anew, and
 * the panels with slots hand each new slot to its own Setup, so calling again changes what is
 * shown.
 */
#include "screens/profile/older/OlderPanels.h"

#include "engine/canvas/controls/Button.h"
#include "screens/bars/PlayerElement.h"
#include "screens/profile/older/OlderSlots.h"
#include "screens/profile/older/SampleValues.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {

void ProfilePanel::Setup(bool isPlayer) {
    playerElement->Setup();
    bestPoints->SetAmount(SampleNumber(100, 9999));
    // The upper end is the number of stars the panel has, so the draw fits any template.
    bestStars->SetStars(SampleNumber(0, static_cast<int>(bestStars->stars.size())));
    bestStars->ShowAllStars(true);
    for (const Ref<AmountDisplayer>& statistic : overallStatistics) statistic->SetAmount(SampleNumber(0, 999));
    SetActive(inboxButton, isPlayer);
    inboxButton->SetOnClick(this, [this] { newMessageMarker->SetActive(false); });
}

void PlayerProgressPanel::Setup() {
    const int count = SampleNumber(5, 14);
    // At least one slot is open and at least one locked: with 5 slots, 1 to 4 are open.
    const int open = SampleNumber(1, count - 1);
    FillWithSamples<ProfileProgressSlotElement>(slots, count, [&](auto& slot, int index) { slot.Setup(index < open); });
}

void AchievementPanel::Setup() {
    FillWithSamples<AchievementSlotElement>(slots, SampleNumber(8, 14),
                                            [](auto& slot, int /*index*/) { slot.Setup(); });
}

void CollectionsPanel::Setup() {
    leftButton->SetOnClick(this, [this] { TurnPage(-1); });
    rightButton->SetOnClick(this, [this] { TurnPage(1); });
    // Turning by zero fills the first page.
    TurnPage(0);
}

void CollectionsPanel::TurnPage(int by) {
    // Adding pageCount keeps the sum from going negative: from page 0 of 5, a step of -1 gives 4,
    // the last page.
    page = (page + by + pageCount) % pageCount;
    title->SetTextDontTranslate(fmt::format("{0}. Vizivud", page + 1));
    FillWithSamples<CollectionSlotElement>(slots, SampleNumber(7, 13), [](auto& slot, int /*index*/) { slot.Setup(); });
}

}  // namespace vantel
