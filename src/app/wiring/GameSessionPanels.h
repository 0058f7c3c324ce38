#pragma once

#include "net/session/SessionPorts.h"

namespace vantel {

/// Shows the session's panels on a splash screen of their own.
class GameSessionPanels final : public SessionPanels {
public:
    void ShowServerError(Callback<> restart) override;
    void QueueContentUpdate(Callback<> restart) override;
};

}  // namespace vantel
