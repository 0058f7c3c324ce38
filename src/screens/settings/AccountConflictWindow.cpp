/*
 * Shows two account cards side by side and reports which one the player picks. Open pushes the
 * window and hands both callbacks to Setup, which gives each card its data and the actions for its
 * button. The local card receives no data and gathers it from the player's model and balances.
 */
#include "screens/settings/AccountConflictWindow.h"

#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/player/PlayerManager.h"
#include "screens/profile/PlayerInfo.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void AccountConflictElement::Setup(std::optional<AccountLinkInfo> info, const std::vector<Callback<>>& actions) {
    if (!info) {
        const CurrenciesModel& balances = *meta::Backpack().currenciesModel;
        info.emplace(Manager::m.playerManager->Model()->PublicInfo(), balances.Balance(Currency::SC),
                     balances.Balance(Currency::HC));
    }
    playerInfo->SetInfo(info->playerInfo);
    // Both accounts are the player's, so neither gets a made-up avatar.
    playerInfo->isPlayer = true;
    playerInfo->SetAvatar();
    sc->SetAmount(info->sc);
    hc->SetAmount(info->hc);
    // Drops the actions of an earlier Setup, which would otherwise run again beside the new ones.
    button->onClick.Clear();
    for (const Callback<>& action : actions) button->onClick.Add(action);
}

void AccountConflictWindow::Open(const AccountLinkInfo& info, Callback<> onRemoteAccountSelected,
                                 Callback<> onLocalAccountSelected) {
    Manager::m.windowManager->Push<AccountConflictWindow>()->Setup(info, std::move(onRemoteAccountSelected),
                                                                   std::move(onLocalAccountSelected));
}

void AccountConflictWindow::Setup(const AccountLinkInfo& info, Callback<> onRemoteAccountSelected,
                                  Callback<> onLocalAccountSelected) {
    // The caller's callback comes first and the dismissal second, so the choice is reported while
    // the window is still up.
    localAccount->Setup(std::nullopt, {std::move(onLocalAccountSelected), {this, [this] { meta::Dismiss(this); }}});
    remoteAccount->Setup(info, {std::move(onRemoteAccountSelected)});
}

}  // namespace vantel
