#pragma once

#include "engine/animation/Tween.h"
#include "screens/shop/previews/ShopPreview.h"

namespace vantel {

class AmountDisplayer;
class Localizer;
class Timer;

/// The price, the ribbon and the limit of a slot.
class ShopBottomInfo : public Component {
public:
    void FillBottom(const ShopItemInfoState& info, bool refreshTime);
    void DeactiveBottom();

    Ref<Timer> time;

private:
    void FillRibbon(const ShopItemInfoState& info, bool refreshTime);

    Ref<ButtonBase> blackButton;
    Ref<SceneObject> ribbon, amountText;
    Ref<AmountDisplayer> amount;
    Ref<Localizer> tag;

    VANTEL_FIELDS(ShopBottomInfo, Component, blackButton, ribbon, amountText, time, amount, tag);
};

/// Base of the card of one offer. A tap flies it into the offer's preview.
class ShopSlot : public Component {
public:
    /// In seconds.
    static constexpr float SHOW_ANIMATION_SPEED = 0.5f;
    static constexpr float HIDE_ANIMATION_SPEED = 0.5f;

    /// The template that the offer's layout names; empty if there is none.
    static Ref<ShopSlot> FindTemplate(const ShopItemInfoState& offer);

    /// An offer that cannot be shown is marked wrong and logged; outside the shop it also throws.
    void Setup(ShopManager::Offer offer);
    /// Runs when the offer is sold out or expires, until the slot gets another offer.
    void SetRemoveElementAction(Callback<> action) { removeElementAction = std::move(action); }
    bool IsSlotBlocked() const { return isSlotBlock; }
    bool IsWrongModel() const { return info && info->isWrongModel; }

protected:
    virtual void FillCard() = 0;
    /// Empty if no preview opened.
    virtual Ref<ShopPreview> ActionOnOpenPreview();
    virtual void RefreshView(bool refreshTime);
    virtual void EndLimit() { RemoveElement(); }
    void RemoveElement();

    ShopManager::Offer info;
    Ref<Button> button;
    /// May be absent.
    Ref<ShopBottomInfo> shopBottomInfo;

private:
    void Reset();
    void ItemBought(const std::string& itemId);
    void OpenPreview();
    void ShowPreviewAnim(Ref<ShopPreview> preview);
    void ClosePreview();
    void UnlockScroll();

    /// The part that flies.
    Ref<SceneObject> cardPosition;
    BuyPlace buyPlace = BuyPlace::Shop;

    Callback<> removeElementAction;
    Vec2 lastLocalPosition{0};
    Tween flight;
    /// A preview is open, or the card is on its way back.
    bool isSlotBlock = false;

    VANTEL_FIELDS(ShopSlot, Component, cardPosition, button, shopBottomInfo, buyPlace);
};

}  // namespace vantel
