/*
 * Binds each slot of the row to the buff of its kind, and ties the chance slot to the current lure
 * through the backpack's change event.
 */
#include "screens/buffs/BuffSelector.h"

#include "core/util/ExtensionMethods.h"
#include "meta/Common.h"
#include "meta/equipment/BuffManager.h"
#include "meta/player/BackpackModel.h"
#include "screens/buffs/BuffSlot.h"

namespace vantel {

void ABuffSelector::Setup() {
    for (const Ref<ABuffSlot>& slot : buffSlots) {
        slot->Setup(BuffManager::GetBuff(slot->buffType));
        if (slot->buffType == CHANCE) chanceBuff = slot;
    }
    meta::Backpack().onValueChanged.AddOnce(this, &ABuffSelector::OnBackpackChanged);
    // Applies the present lure at once; it must follow the loop, which finds chanceBuff.
    OnBackpackChanged();
}

void ABuffSelector::OnBackpackChanged() {
    if (!chanceBuff) return;
    const bool isLureLocked = meta::Backpack().CurrentLure()->IsLureLocked();
    SetActive(chanceBuff, !isLureLocked);
    // Hiding the slot alone would leave the buff equipped with no button to switch it off.
    if (isLureLocked && chanceBuff->Model()->Equipped()) Manager::m.buffManager->UnequipBuff(chanceBuff->Model(), true);
}

}  // namespace vantel
