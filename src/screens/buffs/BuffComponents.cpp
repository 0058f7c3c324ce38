/*
 * Adds the buff rows, slots and the active-buffs panel to the engine's component types in one
 * call; the shared bases ABuffSelector and ABuffSlot are not added themselves.
 */
#include "screens/buffs/BuffComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "messages/WireEnums.h"
#include "screens/buffs/ActiveBuffsPanel.h"
#include "screens/buffs/BuffSelector.h"
#include "screens/buffs/BuffSlot.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"

namespace vantel {

void RegisterBuffComponents() {
    ComponentTypes::Add<BuffSelector, BuffSelectorNew, BuffSlot, BuffSlotNew, ActiveBuffsPanel, ActiveBuff>();
}

}  // namespace vantel
