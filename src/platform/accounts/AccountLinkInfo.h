#pragma once

#include <functional>
#include <memory>

#include "meta/player/PlayerPublicInfoModel.h"

namespace vantel {

/// A game account as the player is shown it when choosing between two.
struct AccountLinkInfo {
    AccountLinkInfo(std::shared_ptr<PlayerPublicInfoModel> player, int softCurrency, int hardCurrency)
        : playerInfo(std::move(player)), sc(softCurrency), hc(hardCurrency) {}

    /// From either platform's get-connection reply.
    template <class Reply>
        requires requires(const Reply& reply) { reply.player_info(); }
    AccountLinkInfo(const Reply& reply)
        : AccountLinkInfo(std::make_shared<PlayerPublicInfoModel>(reply.player_info()), reply.soft_currency(),
                          reply.hard_currency()) {}

    std::shared_ptr<PlayerPublicInfoModel> playerInfo;
    int sc;
    int hc;
};

/// The port to the window in which the player chooses between the account on this device and the linked one.
struct AccountConflictPort {
    std::function<void(const AccountLinkInfo& linked, Callback<> onRemoteChosen, Callback<> onLocalChosen)> show;
};

}  // namespace vantel
