/*
 * Carries an offer's pop-up from creation to purchase or closing. Create pushes the window, Setup
 * fills it while it is transparent, and ShowPreview fades it in. Purchase locks the buttons and
 * passes the offer to the shop manager, and OnUnfreeze unlocks them. A request to close is
 * remembered in wantsToClose, and while isPurchasing holds it back, OnFrame keeps repeating it.
 */
#include "screens/shop/previews/ShopPreview.h"

#include "core/assets/SpriteManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Popups.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/shop/OfferContents.h"
#include "ui/widgets/Buttons.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

std::string PurchaseUrl(BuyPlace place) {
    switch (place) {
        case BuyPlace::Shop: return "shop";
        case BuyPlace::MainScreen: return "main_screen";
        case BuyPlace::EventWindow: return "event_summary_window";
    }
    return {};
}

bool CanBePaid(const PriceInfo& price) {
    // A soft price of 0 counts as payable, which is how a free offer gets its click handler; with
    // a soft price of -1 and no other price, none is added.
    return !price.in_app_price().empty() || price.hc_price() > 0 || price.sc_price() >= 0;
}

}  // namespace

Ref<ShopPreview> ShopPreview::Create(const std::string& name) {
    // The name is the server's, and is only ever compared with those of the built-in templates.
    const Ref<SceneObject> root = Templates::Load("Gui/Elements/Shop/Previews/" + name);
    if (!root) {
        Log::Error("No preview prefab {}", name);
        return {};
    }
    const auto preview = root->GetComponent<ShopPreview>();
    // A template that lacks a ShopPreview component gives an empty result too, so callers have to
    // check for it.
    return preview ? Manager::m.windowManager->Push(preview) : nullptr;
}

void ShopPreview::Setup(ShopManager::Offer offer, BuyPlace place) {
    info = std::move(offer);
    purchaseUrl = PurchaseUrl(place);
    // An offer with no time left at setup is treated as one without an end. Without this flag
    // OnFrame would close its preview in the first frame.
    canExpire = info->SecondsUntilEnd() > 0;
    canvasGroup->SetAlpha(0);
    // Blocks taps on the still invisible window until ShowPreview.
    canvasGroup->SetInteractable(false);
    SetActive(buyButton, true);
    if (CanBePaid(info->Price())) buyButton->onClick.Add(this, &ShopPreview::Purchase);
    ShopManager::SendShopItemOfferedRequest(info, {this, purchaseUrl});
}

void ShopPreview::ShowPreview() {
    // Taps count from the start of the fade, not from its end.
    canvasGroup->SetInteractable(true);
    const auto alpha = [this] { return canvasGroup->Alpha(); };
    Tween::To(
        canvasGroup, alpha, [this](float value) { canvasGroup->SetAlpha(value); }, 1, fadeInSeconds);
}

void ShopPreview::ClosePreview() {
    // Set even when closing has to wait, so that OnFrame can finish the job once isPurchasing is
    // cleared.
    wantsToClose = true;
    if (!isPurchasing) meta::Dismiss(this);
}

void ShopPreview::OnStart() {
    closeArea->SetOnClick(this, &ShopPreview::ClosePreview);
}

void ShopPreview::OnFrame() {
    if (wantsToClose || (canExpire && info->SecondsUntilEnd() <= 0)) ClosePreview();
}

void ShopPreview::OnUnfreeze() {
    isPurchasing = false;
    SetButtonsInteractable(true);
}

void ShopPreview::Purchase() {
    // Comes before the request, so that a second tap cannot start the same purchase again.
    SetButtonsInteractable(false);
    const PriceInfo& price = info->Price();
    ShopManager& shop = *Manager::m.shopManager;
    if (price.in_app_price().empty()) {
        // A hard price wins if both are set: 20 hard and 100 soft is bought with HC. A free offer
        // goes through as SC.
        shop.PurchaseShopItem(info, price.hc_price() > 0 ? HC : SC, {this, purchaseUrl});
    } else {
        shop.PurchaseShopItem(info, price.in_app_price(), {this, purchaseUrl});
    }
    // Read after the request: only if that has already brought up the reward pop-up does closing
    // have to wait. Otherwise the flag stays false and the preview can be dismissed at once.
    isPurchasing = Manager::m.windowManager->IsCurrentWindow<RewardPopup>();
}

void ShopPreview::SetButtonsInteractable(bool interactable) {
    closeArea->SetInteractable(interactable);
    if (buyButton) buyButton->SetInteractable(interactable);
}

bool ShopPreview::IsFree() const {
    // A preview that was set up without an offer is not a free one.
    if (!info) return false;
    const PriceInfo& price = info->Price();
    return price.in_app_price().empty() && price.hc_price() <= 0 && price.sc_price() <= 0;
}

void ShopPreview::SetBuyButtonInfo() {
    // Passing the amount makes the button follow the number of packs chosen.
    ShowPrice(buyButtonBase, info->Price(), info->amount);
}

void ShopPreview::SetGameCurrency(Currency currency, int value) {
    buyButtonBase->SetText(Manager::m.spriteManager->GetCurrencySprite(currency, false), static_cast<float>(value));
}

void ShopPreview::SetGameCurrency(const std::string& localizerId, Currency currency, int value) {
    SetGameCurrency(currency, value);
    SetButtonText(localizerId);
}

void ShopPreview::SetButtonText(const std::string& lingroveId) {
    buyButtonBase->SetText(lingroveId);
}

void ShopPreview::SetCloseOnBuyButton(bool closes) {
    // Removing first keeps repeated calls from adding the handler twice. The purchase handler on
    // the same button is left alone.
    buyButton->onClick.Remove(this, &ShopPreview::ClosePreview);
    if (closes) buyButton->onClick.Add(this, &ShopPreview::ClosePreview);
}

}  // namespace vantel
