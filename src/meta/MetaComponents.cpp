/*
 * Registers the layer's manager classes with ComponentTypes in a single call, which has to come
 * before templates or scenes that name them are read. A new manager must be added to the list,
 * with its header included above.
 */
#include "meta/MetaComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "meta/championships/ChampionshipManager.h"
#include "meta/championships/RankingManager.h"
#include "meta/duels/DuelManager.h"
#include "meta/equipment/BuffManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/events/EventsManager.h"
#include "meta/player/FeatureLockManager.h"
#include "meta/player/PlayerManager.h"
#include "meta/player/StartPopupManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/shop/ShopManager.h"

namespace vantel {

void RegisterMetaComponents() {
    ComponentTypes::Add<PlayerManager, StartPopupManager, FeatureLockManager, EquipmentManager, BuffManager,
                        RewardManager, ShopManager, DuelManager, ChampionshipManager, RankingManager, EventsManager>();
}

}  // namespace vantel
