#pragma once

#include <optional>
#include <set>
#include <string>

#include "messages/Messages.h"

namespace server {

/// What commands have told the server to do in place of its own choice. Nothing of it is stored.
struct Steering {
    std::string minigame;
    /// The animal that every prey is.
    std::string prey;

    /// The player's result in the duels to come.
    std::optional<ClaimCurrentDuelReply::Result> duelResult;
    bool botPicks = true;
    bool opponentsAreFound = true;

    bool versionIsUnsupported = false;
    bool downloadsFail = false;
    /// The request types whose next request is answered with an error.
    std::set<std::string> failingRequests;
};

}  // namespace server
