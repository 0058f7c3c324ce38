#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/base/Services.h"

namespace vantel {

/// The ids, keys and addresses of the outside services, from the settings file. With none set, nothing leaves the
/// machine.
struct ServiceSettings {
    static const ServiceSettings& Current() { return engine::Services::Get<ServiceSettings>(); }

    std::string pushAppId;
    std::string attributionDevKey;
    std::string packageName;
    std::string facebookAppId;
    std::string crosspromoDevUrl;
    std::string crosspromoUrl;
    std::string crosspromoTestUrl;
    std::string analyticsTestUrl;
    std::string makerSiteUrl;
    std::string makerPageUrl;

    /// Who the player is to the stand-ins for the platform's sign-in and the social network.
    std::string platformUserId = "local-user";
    std::string socialUserId = "100000000000001";

    VANTEL_RECORD(ServiceSettings, pushAppId, attributionDevKey, packageName, facebookAppId, crosspromoDevUrl,
                  crosspromoUrl, crosspromoTestUrl, analyticsTestUrl, makerSiteUrl, makerPageUrl, platformUserId,
                  socialUserId);
};

}  // namespace vantel
