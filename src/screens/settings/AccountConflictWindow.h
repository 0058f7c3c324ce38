#pragma once

#include <optional>

#include "platform/accounts/AccountLinkInfo.h"
#include "ui/windows/Window.h"

namespace engine {
class Button;
}

namespace vantel {

class AmountDisplayer;
class PlayerInfo;

/// One account's card.
class AccountConflictElement : public Component {
public:
    /// No account stands for the local player's. The button runs the actions in their order.
    void Setup(std::optional<AccountLinkInfo> info, const std::vector<Callback<>>& actions);

private:
    Ref<PlayerInfo> playerInfo;
    Ref<AmountDisplayer> sc, hc;
    Ref<Button> button;

    VANTEL_FIELDS(AccountConflictElement, Component, playerInfo, sc, hc, button);
};

/// Lets the player choose between the account on this device and the one that the platform identity is linked to.
class AccountConflictWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/AccountConflictWindow";

    static void Open(const AccountLinkInfo& info, Callback<> onRemoteAccountSelected,
                     Callback<> onLocalAccountSelected);

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

    /// The window stays up after the remote account is chosen, since that restarts the game.
    void Setup(const AccountLinkInfo& info, Callback<> onRemoteAccountSelected, Callback<> onLocalAccountSelected);

private:
    Ref<AccountConflictElement> localAccount, remoteAccount;

    VANTEL_FIELDS(AccountConflictWindow, Window, localAccount, remoteAccount);
};

}  // namespace vantel
