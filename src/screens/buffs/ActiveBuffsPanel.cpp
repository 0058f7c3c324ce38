/*
 * Fills a short-lived panel with one line per active buff, each cloned from the template under the
 * panel's own object.
 */
#include "screens/buffs/ActiveBuffsPanel.h"

#include "core/util/ExtensionMethods.h"
#include "meta/equipment/BuffManager.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void ActiveBuff::Setup(const BuffModel& buff) {
    buffLabel->SetId(buff.Id());
    modifier->SetAmount(buff.Modifier());
}

void ActiveBuffsPanel::Setup() {
    for (const auto& buff : Manager::m.buffManager->ActiveBuffs())
        Instantiate(activeBuffTemplate, &Host())->Setup(*buff);
    // Scheduled even when no buff is active, so an empty panel goes too.
    DelayedAction(*this, {this, [this] { Host().Destroy(); }}, DESTROY_DELAY);
}

}  // namespace vantel
