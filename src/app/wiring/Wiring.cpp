/*
 * Connects the lower layers to the code above them by filling in the services they look up.
 * WirePorts first copies the settings into the shared tables, then provides the ports, the login
 * handlers, the hunt scene's ports and the console commands. The small adapters and callbacks here
 * look up their managers when they are called, not while the wiring is done.
 */
#include "app/wiring/Wiring.h"

#include "app/SettingsFile.h"
#include "app/debug/ConsoleCommands.h"
#include "app/wiring/GameSessionPanels.h"
#include "app/wiring/GameWindowPort.h"
#include "core/content/ContentManager.h"
#include "core/texts/LingroveManager.h"
#include "engine/base/Services.h"
#include "hunt/HuntSceneComponents.h"
#include "hunt/flows/HuntExit.h"
#include "hunt/flows/HuntingManager.h"
#include "locations/LocationManager.h"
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
#include "net/session/SessionPorts.h"
#include "platform/accounts/SocialManager.h"
#include "platform/purchases/IAPManager.h"
#include "platform/reporting/AppCenterManager.h"
#include "platform/reporting/AppsFlyerManager.h"
#include "platform/reporting/OneSignalManager.h"
#include "platform/standins/StandIns.h"
#include "platform/telemetry/StatsManager.h"
#include "screens/GamePresenter.h"
#include "screens/settings/AccountConflictWindow.h"
#include "screens/startup/MenuABTestsManager.h"

namespace vantel {
namespace {

// Lets the hunt return to the main window without knowing which one: the choice is left to the
// manager, looked up at the moment of the exit.
class ExitToMainWindow final : public HuntExit {
    void SpawnMainWindow() override { Manager::m.menuABTestManager->SpawnMainWindow(); }
};

/// The order matters: later managers build on what earlier ones took from the reply.
void WireLogin() {
    // Handlers are added by class, not by instance, so no manager has to exist yet. A new one
    // belongs after every manager whose login data it reads.
    LoginHandlers& login = Services::Get<LoginHandlers>();
    login.Add<HuntingManager>();
    login.Add<PlayerManager>();
    login.Add<ContentManager>();
    login.Add<ChampionshipManager>();
    login.Add<LocationManager>();
    login.Add<LingroveManager>();
    login.Add<RankingManager>();
    login.Add<IAPManager>();
    login.Add<ShopManager>();
    login.Add<EquipmentManager>();
    login.Add<DuelManager>();
    login.Add<AppsFlyerManager>();
    login.Add<RewardManager>();
    login.Add<OneSignalManager>();
    login.Add<SocialManager>();
    login.Add<AppCenterManager>();
    login.Add<StartPopupManager>();
    login.Add<BuffManager>();
    login.Add<EventsManager>();
    login.Add<StatsManager>();
    login.Add<FeatureLockManager>();
    // Reads Manager::m only when the error arrives, because Game empties and refills those
    // references at every start.
    login.onUnsupportedVersion = [](const UnsupportedVersionError* error) {
        Manager::m.startPopupManager->UnsupportedVersionError(error);
    };
}

}  // namespace

void WirePorts(const SettingsFile& settings) {
    // Replaces the whole table. Nothing built in is lost by that, since the settings already hold
    // the built-in entries with the file's laid over them.
    Services::Get<ServerTable>() = settings.servers;
    Services::Get<ServiceSettings>() = settings.services;
    StandIns::Provide();
    // This port is a single function, so it is assigned in place and needs no object of its own.
    Services::Get<AccountConflictPort>().show = &AccountConflictWindow::Open;
    Services::Provide<InAppStore>(std::make_shared<IAPManagerStore>());
    WireLogin();
    Services::Provide<WindowPort>(std::make_shared<GameWindowPort>());
    Services::Provide<SessionPanels>(std::make_shared<GameSessionPanels>());
    Services::Provide<Presenter>(std::make_shared<GamePresenter>());
    Services::Provide<HuntExit>(std::make_shared<ExitToMainWindow>());
    ProvideHuntScenePorts();
    ProvideConsoleCommands();
}

}  // namespace vantel
