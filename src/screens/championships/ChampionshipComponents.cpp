/*
 * Makes the championship windows, their thumbnails, ranking lines and reward icons known to the
 * engine's component types. Apart from one reward icon, the types are added without an explicit
 * name.
 */
#include "screens/championships/ChampionshipComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/championships/ChampionshipElements.h"
#include "screens/championships/ChampionshipPopups.h"
#include "screens/championships/ChampionshipRewardIcons.h"
#include "screens/championships/ChampionshipWindow.h"
#include "screens/championships/RewardsInfoWindow.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/rankings/RankingRow.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {

void RegisterChampionshipComponents() {
    ComponentTypes::Add<ChampionshipWindow, ChampionshipThumbnail, ChampionshipThumbnailTheme,
                        ChampionshipRankingEntryElement>();
    ComponentTypes::Add<ChampionshipProgressWindow, ChampionshipRewardWindow, RewardsInfoWindow, RewardInfoSlot>();
    ComponentTypes::Add<elements::ChampionshipRewardIcon>();
    // Two classes are called ChampionshipRewardIcon and differ only in their namespace, so this
    // one is added under a qualified name. Templates refer to it by that string, so changing it
    // here means changing them too.
    ComponentTypes::AddAs<championships::ChampionshipRewardIcon>("Championships.ChampionshipRewardIcon");
}

}  // namespace vantel
