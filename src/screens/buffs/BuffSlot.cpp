/*
 * Shows a buff's state and amount on a button, and turns taps into equip or unequip calls on the
 * buff manager. A tap does not redraw the slot itself; that is left to OnModelChanged.
 */
#include "screens/buffs/BuffSlot.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/equipment/BuffManager.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/tooltips/Tooltip.h"

namespace vantel {

void ABuffSlot::Setup(std::shared_ptr<BuffModel> buff) {
    UpdatableElement::Setup(std::move(buff));
    button->SetOnClick(this, &ABuffSlot::OnTap);
}

void ABuffSlot::OnModelChanged() {
    // A buff that is equipped but out of charges looks inactive.
    animator->SetBool("Active", model->Equipped() && model->HasCharges());
    amount->SetAmount(model->Amount());
}

void ABuffSlot::OnTap() {
    // Checked first, so an equipped buff without charges gets the tooltip and is not unequipped.
    if (!model->HasCharges()) {
        tooltip->SetActive(true);
    } else if (model->Equipped()) {
        Manager::m.buffManager->UnequipBuff(model, true);
    } else {
        Manager::m.buffManager->EquipBuff(model);
        equippedTooltip->SetActive(true);
    }
}

void BuffSlot::Setup(std::shared_ptr<BuffModel> buff) {
    ABuffSlot::Setup(std::move(buff));
    // The argument has been moved away by now, so the pictures are read from model.
    icon->SetEntry(model->IconSmall());
    deactivateIcon->SetEntry(model->IconSmallLocked());
}

}  // namespace vantel
