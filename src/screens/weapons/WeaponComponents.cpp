/*
 * Registers the component classes of the weapon screens with ComponentTypes in a single call,
 * grouped by main window, reroll pop-ups and skill tree.
 */
#include "screens/weapons/WeaponComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "core/audio/AudioComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/bars/NotificationElement.h"
#include "screens/weapons/SkillTreeLine.h"
#include "screens/weapons/TreeNode.h"
#include "screens/weapons/WeaponLevelPanel.h"
#include "screens/weapons/WeaponMainWindow.h"
#include "screens/weapons/WeaponRollWindows.h"
#include "screens/weapons/WeaponSkillTreeWindow.h"
#include "screens/weapons/WeaponTraitRollElement.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"

namespace vantel {

void RegisterWeaponComponents() {
    ComponentTypes::Add<WeaponMainWindow, WeaponLevelPanel, WeaponStarsPanel, WeaponStar>();
    ComponentTypes::Add<WeaponTraitsRollWindow, WeaponTraitRollSingleWindow, WeaponTraitRollElement>();
    // TreeNode and WeaponRollWindow do not appear in these lists. They serve as bases here, and
    // the classes that derive from them are registered in their place.
    ComponentTypes::Add<WeaponSkillTreeWindow, SkillNode, AnimalNode, SkillTreeLine, PolyLine>();
}

}  // namespace vantel
