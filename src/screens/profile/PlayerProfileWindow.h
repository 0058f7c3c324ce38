#pragma once

#include "ui/tabs/TabbedWindow.h"

namespace vantel {

class PlayerProfileStatPanel;

/// A player's statistics, best hunt and duel rank.
class PlayerProfileWindow : public TabbedWindow {
public:
    static constexpr std::string_view templatePath = "Gui/PlayerProfile/PlayerProfileWindow";
    /// Stands for the local player, as does any id below it.
    static constexpr int64_t ownId = 0;

    /// Shows that player, in the profile window that is open already if there is one.
    static void Open(int64_t playerId = ownId);

    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }

    void Setup(const std::string& linkLingroveId, int64_t playerId);

private:
    void OnUnfreeze() override;

    Ref<PlayerProfileStatPanel> playerProfileStatPanel;
    bool isPlayer = false;

    VANTEL_FIELDS(PlayerProfileWindow, TabbedWindow);
};

}  // namespace vantel
