/*
 * Fills the two pop-ups in which owned traits are rerolled, one with a list and one with a single
 * trait. Their shared base wires the back button and shows the bulk size from the settings, while
 * the rerolling itself is left to WeaponTraitRollElement.
 */
#include "screens/weapons/WeaponRollWindows.h"

#include <algorithm>

#include "core/content/ContentModel.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/equipment/WeaponState.h"
#include "screens/weapons/WeaponTraitRollElement.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

/// Tooltips open downwards, but for those of the last rows of a long list.
constexpr int rowsAlwaysDownwards = 5;
constexpr int lastRowsUpwards = 3;

}  // namespace

void WeaponRollWindow::OnCreate() {
    backButton->SetOnClick(this, [] { Manager::m.windowManager->Pop(); });
    multiRolltext->SetAmount(meta::Content().settings.weaponsSettings.traitRerollBulkSize);
}

void WeaponTraitsRollWindow::Setup(const WeaponState& weapon) {
    // A copy, so filtering and sorting leave the weapon's own list as it is.
    auto traits = weapon.weaponTraits;
    std::erase_if(traits, [](const auto& trait) { return !trait->IsOwned(); });
    std::ranges::stable_sort(traits, {}, [](const auto& trait) {
        // False sorts before true, which puts traits at their maximum last; Order() decides within
        // each group.
        return std::pair(Approximately(trait->currentValue.Value(), trait->MaxValue()), trait->Order());
    });

    // With 12 traits this is 9, so rows 9 to 11 open upwards. With 6 it is 5, so just the last row
    // does, and with 5 or fewer none.
    const int firstUpwards = std::max(rowsAlwaysDownwards, static_cast<int>(traits.size()) - lastRowsUpwards);
    // Captures firstUpwards by value, because a row may be set up after this method has returned.
    const auto aimTooltip = [firstUpwards](Ref<VirtualElementGroup>, Ref<VirtualElement> item, Ref<SceneObject> row) {
        row->GetComponent<WeaponTraitRollElement>()->tooltip->ChangeTooltipPosition(
            item->Index() >= firstUpwards ? TooltipDirection::TOP : TooltipDirection::BOTTOM);
    };
    virtualGroup->Clear();
    virtualGroup->AddWithSetupable<WeaponTraitRollElement>(
        traits, [&](const auto&, VirtualElement& item) { item.OnSetup.Add(this, aimTooltip); });
    virtualGroup->NotifyElementListChanged();
}

void WeaponTraitRollSingleWindow::Setup(const std::shared_ptr<WeaponTraitState>& trait, bool showAnimation) const {
    animator->SetEnabled(showAnimation);
    traitTitle->TranslateParametrizedText(trait->TooltipTitleId(), *trait->contentModel);
    traitDescription->TranslateParametrizedText(trait->TooltipDescriptionId(), *trait->contentModel);
    weaponTraitRollElement->Setup(trait);
}

}  // namespace vantel
