/*
 * Connects the player's profile and balances to the texts, pictures and buttons that a screen
 * hands in. The functions keep no state of their own: they read the models through `Manager::m`
 * and leave listeners behind for later changes.
 */
#include "screens/bars/PlayerRow.h"

#include "core/assets/SpriteManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "platform/social/FacebookManager.h"
#include "screens/profile/PlayerProfileWindow.h"
#include "screens/shop/ShopWindow.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/windows/WindowManager.h"

namespace vantel::playerRow {
namespace {

const std::string& FacebookId() {
    return Profile().facebookId.Value();
}

void OpenShopAt(Currency currency) {
    // Any currency other than `HC` leads to the soft currency's tab.
    ShopWindow::PushOrGoToTab(currency == HC ? ShopWindow::SHOP_HARD_LINGROVE : ShopWindow::SHOP_SOFT_LINGROVE);
}

void OpenOwnProfile() {
    PlayerProfileWindow::Open();
}

}  // namespace

PlayerPublicInfoModel& Profile() {
    return *Manager::m.playerManager->Model()->PublicInfo();
}

void BindBalance(Currency currency, Ref<AnimatedAmountDisplayer> amount, Ref<Button> button) {
    CurrenciesModel& currencies = *meta::Backpack().currenciesModel;
    StateField<int>& balance = currency == HC ? currencies.hardCurrency : currencies.softCurrency;
    // The first value appears at once; only later changes are counted.
    amount->SetImmediate(static_cast<float>(balance.Value()));
    // Listeners are added here and on the button below, so binding the same pair twice would add
    // them twice.
    balance.onStateChanged.Add(amount, [amount](const StateField<int>& changed) {
        amount->SetAmount(static_cast<float>(changed.Value()));
        amount->StartAnimation(countSeconds);
    });
    button->onClick.Add(button, [currency] { OpenShopAt(currency); });
}

void ShowAvatar(Ref<Image> image) {
    // Set first, so a reused image does not keep an earlier picture while the player's own is on
    // its way, or when there is no Facebook id.
    image->SetSprite(Manager::m.spriteManager->defaultAvatar);
    if (FacebookId().empty()) return;
    const auto show = [image](const std::string& userId, std::shared_ptr<Sprite> picture) {
        // The id is read again when the picture arrives, so one that belongs to a former id is
        // dropped.
        if (userId == FacebookId()) image->SetSprite(std::move(picture));
    };
    Manager::m.facebookManager->GetAvatar(FacebookId(), {image, show});
}

void BindProfile(Ref<Button> button) {
    button->SetOnClick(button, &OpenOwnProfile);
}

}  // namespace vantel::playerRow
