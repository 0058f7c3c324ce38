#pragma once

#include "meta/shop/ShopManager.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace engine

namespace vantel {

class ButtonBase;

/// Where an offer was opened.
enum class BuyPlace { Shop, MainScreen, EventWindow };
VANTEL_ENUM(BuyPlace, Shop, MainScreen, EventWindow);

/// Base of the pop-ups that show one offer in detail. Buying happens only here.
class ShopPreview : public Window {
public:
    /// Pushes the preview that an offer's layout names, not yet set up. Empty, and logged, if there is no such
    /// template.
    static Ref<ShopPreview> Create(const std::string& name);

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

    /// Leaves the preview unseen until `ShowPreview`. It closes by itself when the offer expires.
    virtual void Setup(ShopManager::Offer offer, BuyPlace place);
    void ShowPreview();
    bool Shows(const std::string& offerId) const { return info && info->Id() == offerId; }
    /// Its offer costs nothing, so what it gives is a gift rather than a purchase.
    bool IsFree() const;
    /// Closes this very window, wherever it is on the stack. Under its own purchase's reward pop-up it stays for the
    /// hand-over, and closes only if that purchase fails.
    void ClosePreview();

    // For those who sell something other than an offer.
    void SetGameCurrency(Currency currency, int value);
    void SetGameCurrency(const std::string& localizerId, Currency currency, int value);
    void SetButtonText(const std::string& lingroveId);
    void SetCloseOnBuyButton(bool closes);

    /// Where a slot's card flies to.
    Ref<SceneObject> cardPosition;
    Ref<Button> buyButton;
    /// Only a booster's preview has one. Its trigger "Open" hands over to the reward pop-up, and ends in `EndAnim`.
    Ref<Animator> animator;
    Event<> EndAnimAction;
    /// The preview has left the stack.
    Event<> ClosePreviewAction;

protected:
    void OnUnfreeze() override;
    void OnFinish() override { ClosePreviewAction(); }
    void SetBuyButtonInfo();

    ShopManager::Offer info;

private:
    void OnStart() override;
    void OnFrame() override;
    void Purchase();
    void SetButtonsInteractable(bool interactable);
    void EndAnim() { EndAnimAction(); }

    Ref<Button> closeArea;
    Ref<ButtonBase> buyButtonBase;
    Ref<CanvasGroup> canvasGroup;
    float fadeInSeconds = 0.15f;

    std::string purchaseUrl;
    bool canExpire = false;
    bool isPurchasing = false;
    bool wantsToClose = false;

    VANTEL_FIELDS(ShopPreview, Window, cardPosition, closeArea, buyButtonBase, buyButton, animator, canvasGroup,
                  fadeInSeconds);
    VANTEL_METHODS(ShopPreview, EndAnim, ClosePreview);
};

}  // namespace vantel
