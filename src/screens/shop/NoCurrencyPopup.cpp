/*
 * Shows the content for the missing currency and can lead to the matching shop tab. Setup stores
 * the currency kind, which the shop button's handler later uses to pick the tab.
 */
#include "screens/shop/NoCurrencyPopup.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Popups.h"
#include "screens/shop/ShopWindow.h"
#include "screens/shop/previews/ShopPreview.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void NoCurrencyPopup::Setup(bool showButton, bool isHard) {
    isHardCurrency = isHard;
    SetActive(goToShopButton, showButton);
    softContent->SetActive(!isHard);
    hardContent->SetActive(isHard);
}

void NoCurrencyPopup::OnStart() {
    backgroundButton->SetOnClick(this, &NoCurrencyPopup::ReturnButton);
    returnButton->SetOnClick(this, &NoCurrencyPopup::ReturnButton);
    goToShopButton->SetOnClick(this, &NoCurrencyPopup::GoToShopButtonAction);
}

void NoCurrencyPopup::ReturnButton() {
    meta::Dismiss(this);
}

void NoCurrencyPopup::GoToShopButtonAction() {
    WindowManager& windows = *Manager::m.windowManager;
    meta::Dismiss(this);
    // The preview is popped before the shop is looked for, so a shop lying beneath it is found and
    // no second one is pushed. A shop that is already current keeps its tab.
    if (windows.IsCurrentWindow<ShopPreview>()) windows.Pop();
    if (!windows.IsCurrentWindow<ShopWindow>())
        ShopWindow::PushOrGoToTab(isHardCurrency ? ShopWindow::SHOP_HARD_LINGROVE : ShopWindow::SHOP_SOFT_LINGROVE);
}

}  // namespace vantel
