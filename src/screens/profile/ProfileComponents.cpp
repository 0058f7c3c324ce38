/*
 * Registers the component types of the profile screens with the engine, in one call that takes in
 * the current window, its pop-ups and the older panels. The includes supply full definitions for
 * types that the component headers only declare, such as Button and StarsPanel.
 */
#include "screens/profile/ProfileComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/album/AnimalOnBaseDisplayer.h"
#include "screens/bars/PlayerElement.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/profile/PlayerProfileStatPanel.h"
#include "screens/profile/PlayerProfileWindow.h"
#include "screens/profile/ProfilePopups.h"
#include "screens/profile/older/OlderPanels.h"
#include "screens/profile/older/OlderSlots.h"
#include "ui/layout/SlicedImage.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {

void RegisterProfileComponents() {
    ComponentTypes::Add<PlayerInfo, PlayerProfileWindow, PlayerProfileStatPanel, PlayerStatisticElement>();
    // Both pop-ups are opened through the window manager by type, like the profile window above.
    ComponentTypes::Add<ChangeNameWindow, DownloadAvatarWindow>();

    // Panels and slots from the older folder; the slots are what the panels create or hold.
    ComponentTypes::Add<ProfilePanel, PlayerProgressPanel, AchievementPanel, CollectionsPanel>();
    ComponentTypes::Add<ProgressBar, LocationProgressCondition, ProfileProgressSlotElement, AchievementStarElement,
                        AchievementSlotElement, CollectionElement, CollectionRewardSlot, CollectionSlotElement>();
}

}  // namespace vantel
