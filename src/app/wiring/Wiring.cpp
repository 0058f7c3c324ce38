#include "app/wiring/Wiring.h"

#include "app/SettingsFile.h"
#include "core/content/ContentManager.h"
#include "core/texts/LingroveManager.h"
#include "engine/base/Services.h"
#include "net/session/SessionPorts.h"

namespace vantel {
namespace {

/// The order matters: later managers build on what earlier ones took from the reply.
void WireLogin() {
    LoginHandlers& login = Services::Get<LoginHandlers>();
    login.Add<ContentManager>();
    login.Add<LingroveManager>();
}

}  // namespace

void WirePorts(const SettingsFile& settings) {
    Services::Get<ServerTable>() = settings.servers;
    WireLogin();
}

}  // namespace vantel
