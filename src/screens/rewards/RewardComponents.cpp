/*
 * Registers the component types of the reward pop-up, its cards and its lists with ComponentTypes
 * in a single call. It keeps no state of its own.
 */
#include "screens/rewards/RewardComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "core/audio/AudioComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/lures/LureCard.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/rewards/RewardSlot.h"
#include "screens/rewards/RewardWindowBase.h"
#include "screens/rewards/RewardsList.h"
#include "screens/shop/ShopCards.h"
#include "ui/lists/AnchoringScrollRect.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/widgets/Buttons.h"

namespace vantel {

void RegisterRewardComponents() {
    // The types are template arguments, so the list is fixed when the program is built; a new
    // reward component has to be added to it by hand.
    ComponentTypes::Add<RewardPopup, RewardSlot, AnimatedReward, ChampionshipRewardElement, RewardItemBase,
                        RewardsList>();
}

}  // namespace vantel
