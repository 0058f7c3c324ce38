/*
 * Gathers the registration of the components of all the screen groups into one call, so that the
 * caller needs to know only a single function. Each group keeps its own list in its own folder,
 * and this code merely runs them in turn.
 */
#include "screens/ScreenComponents.h"

#include "screens/album/AlbumComponents.h"
#include "screens/bars/BarComponents.h"
#include "screens/buffs/BuffComponents.h"
#include "screens/championships/ChampionshipComponents.h"
#include "screens/duels/DuelComponents.h"
#include "screens/events/EventComponents.h"
#include "screens/lures/LureComponents.h"
#include "screens/main/MainComponents.h"
#include "screens/profile/ProfileComponents.h"
#include "screens/progress/ProgressComponents.h"
#include "screens/rankings/RankingComponents.h"
#include "screens/rewards/RewardComponents.h"
#include "screens/settings/SettingsComponents.h"
#include "screens/shop/ShopComponents.h"
#include "screens/startup/StartupComponents.h"
#include "screens/weapons/WeaponComponents.h"

namespace vantel {

// A new group has to be included above and called here, or this call will not register its
// components.
void RegisterScreenComponents() {
    RegisterStartupComponents();
    RegisterBarComponents();
    RegisterBuffComponents();
    RegisterLureComponents();
    RegisterRewardComponents();
    RegisterProgressComponents();
    RegisterShopComponents();
    RegisterAlbumComponents();
    RegisterWeaponComponents();
    RegisterRankingComponents();
    RegisterChampionshipComponents();
    RegisterDuelComponents();
    RegisterEventComponents();
    RegisterMainComponents();
    RegisterProfileComponents();
    RegisterSettingsComponents();
}

}  // namespace vantel
