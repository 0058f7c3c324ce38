#pragma once

#include "core/Manager.h"
#include "messages/Messages.h"

namespace vantel {

/// Has crashes reported, with the player's id and the server that was in use.
class AppCenterManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);

private:
    void OnStart() override;

    VANTEL_FIELDS(AppCenterManager, Manager);
};

}  // namespace vantel
