/*
 * Makes the platform layer's component types known to the engine's ComponentTypes in a single
 * call.
 */
#include "platform/PlatformComponents.h"

#include "engine/canvas/Sprite.h"
#include "engine/scene/ComponentTypes.h"
#include "platform/accounts/SocialManager.h"
#include "platform/common/CrosspromoController.h"
#include "platform/common/Datapile.h"
#include "platform/purchases/IAPManager.h"
#include "platform/reporting/AdvertisingIdTracking.h"
#include "platform/reporting/AppCenterManager.h"
#include "platform/reporting/AppsFlyerManager.h"
#include "platform/reporting/OneSignalManager.h"
#include "platform/social/FacebookManager.h"
#include "platform/telemetry/StatsManager.h"

namespace vantel {

// Passes types only, no instances. The first list holds the purchase, account, social and
// statistics managers, the second the reporting ones, and the third the cross-promotion components
// from the `common` namespace.
void RegisterPlatformComponents() {
    ComponentTypes::Add<IAPManager, SocialManager, FacebookManager, StatsManager>();
    ComponentTypes::Add<OneSignalManager, AppsFlyerManager, AppCenterManager, AdvertisingIdTracking>();
    ComponentTypes::Add<common::CrosspromoController, common::CrosspromoIconDragger, common::SimpleIconSiblingAligner,
                        common::TestCrosspromoIconCreator, common::Test>();
}

}  // namespace vantel
