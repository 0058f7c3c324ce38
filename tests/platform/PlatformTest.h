/*
 * Extends the online fixture with the platform layer: its components, scene object and login
 * handlers are added in the constructor, ahead of any `LogIn`.
 */
#pragma once

#include "engine/base/Services.h"
#include "platform/PlatformComponents.h"
#include "platform/accounts/SocialManager.h"
#include "platform/purchases/IAPManager.h"
#include "platform/reporting/AppCenterManager.h"
#include "platform/reporting/AppsFlyerManager.h"
#include "platform/reporting/OneSignalManager.h"
#include "platform/standins/StandIns.h"
#include "platform/telemetry/StatsManager.h"
#include "tests/online/OnlineTest.h"

namespace vantel {

/// The game with the platform's managers on the stand-in services.
class PlatformTest : public OnlineTest {
protected:
    PlatformTest() {
        RegisterPlatformComponents();
        // The base constructor has already provided a fake store. This one runs later and takes
        // its place, so purchases go through `IAPManager`.
        Services::Provide<InAppStore>(std::make_shared<IAPManagerStore>());
        moreObjects = R"(<Object use="Managers/Platform"/>)";
        login.Add<IAPManager, AppsFlyerManager, OneSignalManager, SocialManager, AppCenterManager, StatsManager>();
    }

    StandIns& standIns = StandIns::Provide();
};

}  // namespace vantel
