#pragma once

#include <functional>
#include <vector>

#include "core/Game.h"
#include "messages/Messages.h"

namespace vantel {

/// Who is told how the login went, as a service that the program fills.
struct LoginHandlers {
    /// Appends these managers' `OnLoginReply`. Each is looked up at the login, so the list survives a restart.
    template <class... Managers>
    void Add() {
        (inOrder.push_back([](const LoginReply& reply) { Game::Get<Managers>()->OnLoginReply(reply); }), ...);
    }

    std::vector<std::function<void(const LoginReply&)>> inOrder;
    /// Runs in their place when the first reply is of another kind; gets null unless it is the version error.
    std::function<void(const UnsupportedVersionError*)> onUnsupportedVersion;
};

/// The port to the panels whose only button restarts the game.
class SessionPanels {
public:
    virtual ~SessionPanels() = default;

    /// Covers everything with the server-error panel.
    virtual void ShowServerError(Callback<> restart) = 0;
    /// Shows the content-update panel once the main screen is on top, in place of one that still waits.
    virtual void QueueContentUpdate(Callback<> restart) = 0;
};

}  // namespace vantel
