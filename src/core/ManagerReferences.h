/*
 * Holds one reference for each kind of manager, so that code in any layer can reach the others
 * through Manager::m. The classes are only declared, which keeps the core free of includes from
 * higher layers. Game walks the record field by field, filling those whose class name matches a
 * manager it registers and creating managers for those left empty.
 */
#pragma once

#include "core/Vantel.h"

namespace vantel {

// Code that calls a manager through its reference must include that manager's own header, as these
// declarations give only the name. The same name is used to search the component registry, so
// renaming a class affects that lookup too.
class AppCenterManager;
class AppsFlyerManager;
class AudioManager;
class BuffManager;
class CameraManager;
class ChampionshipManager;
class ConnectionManager;
class ContentManager;
class DebugManager;
class DuelManager;
class EquipmentManager;
class EventsManager;
class FacebookManager;
class FeatureLockManager;
class HuntingManager;
class IAPManager;
class InputManager;
class LingroveManager;
class LocationManager;
class MaterialManager;
class MenuABTestsManager;
class OneSignalManager;
class PlayerManager;
class RankingManager;
class RewardManager;
class SettingsManager;
class ShopManager;
class SocialManager;
class SpriteManager;
class StartPopupManager;
class StatsManager;
class TemplateManager;
class UIQueueManager;
class WindowManager;

/// Every manager, in the order in which start-up makes those that the first scene lacks. The field of a manager that
/// does not exist is empty.
struct ManagerReferences {
    // A field is filled only by an object of exactly its class: Game compares the names of the
    // classes, so an instance of a subclass would leave it empty.
    Ref<TemplateManager> templateManager;
    Ref<WindowManager> windowManager;
    Ref<InputManager> inputManager;
    Ref<UIQueueManager> uiQueueManager;
    Ref<MaterialManager> materialManager;
    Ref<LocationManager> locationManager;
    Ref<PlayerManager> playerManager;
    Ref<BuffManager> buffManager;
    Ref<ChampionshipManager> championshipManager;
    Ref<ConnectionManager> connectionManager;
    // The order here is not that of the login handlers: this manager is created before the
    // ContentManager, yet handles the login reply after it.
    Ref<LingroveManager> lingroveManager;
    Ref<ContentManager> contentManager;
    Ref<SocialManager> socialManager;
    Ref<IAPManager> iapManager;
    Ref<FacebookManager> facebookManager;
    Ref<CameraManager> cameraManager;
    Ref<EquipmentManager> equipmentManager;
    Ref<HuntingManager> huntingManager;
    Ref<RankingManager> rankingManager;
    Ref<SettingsManager> settingsManager;
    Ref<ShopManager> shopManager;
    Ref<DebugManager> debugManager;
    Ref<SpriteManager> spriteManager;
    Ref<DuelManager> duelManager;
    Ref<AppsFlyerManager> appsFlyerManager;
    Ref<RewardManager> rewardManager;
    Ref<StartPopupManager> startPopupManager;
    Ref<OneSignalManager> oneSignalManager;
    Ref<AudioManager> audioManager;
    Ref<AppCenterManager> appCenterManager;
    Ref<StatsManager> statsManager;
    Ref<EventsManager> eventsManager;
    Ref<FeatureLockManager> featureLockManager;
    // The field's name differs slightly from its class, which does no harm, because Game goes by
    // the type of the field and ignores the field's name.
    Ref<MenuABTestsManager> menuABTestManager;

    // Game reaches the fields through this list, so a new manager needs an entry here as well as a
    // field above.
    VANTEL_RECORD(ManagerReferences, templateManager, windowManager, inputManager, uiQueueManager, materialManager,
                  locationManager, playerManager, buffManager, championshipManager, connectionManager, lingroveManager,
                  contentManager, socialManager, iapManager, facebookManager, cameraManager, equipmentManager,
                  huntingManager, rankingManager, settingsManager, shopManager, debugManager, spriteManager,
                  duelManager, appsFlyerManager, rewardManager, startPopupManager, oneSignalManager, audioManager,
                  appCenterManager, statsManager, eventsManager, featureLockManager, menuABTestManager);
};

}  // namespace vantel
