#pragma once

#include "core/Manager.h"
#include "messages/Messages.h"

namespace vantel {

struct StoreProduct;

/// Tells the attribution service who the player is, and of each purchase that the game server has verified.
class AppsFlyerManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);
    void OnPurchase(const StoreProduct& product);

    VANTEL_FIELDS(AppsFlyerManager, Manager);
};

}  // namespace vantel
