#pragma once

#include <string>

#include "core/Vantel.h"

namespace vantel::common {

/// Reports the first start of an installation, and every login.
class Stats {
public:
    static constexpr std::string_view REGISTRATION_TS = "registrationTs";

    /// `endpoint` ends in "/".
    Stats(std::string application, std::string endpoint, std::string player)
        : app(std::move(application)), homeURL(std::move(endpoint)), playerId(std::move(player)) {}

    /// To be started on a component of the caller's, which keeps this object until the routine has ended.
    Routine OnInit() const;
    Routine TrackRegistration() const;
    Routine TrackLogin() const;

private:
    std::string app;
    std::string homeURL;
    std::string playerId;
};

}  // namespace vantel::common
