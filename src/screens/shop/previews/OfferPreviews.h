#pragma once

#include "screens/shop/previews/ShopPreview.h"

namespace vantel {

class AmountDisplayer;
class GeneralCard;
class Localizer;
class LureCard;
class OfferShopSlot;

/// Previews a bundle by showing its own slot, large.
class OfferPreview : public ShopPreview {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/Previews/OfferPreview";

    /// Throws if the offer's slot template is missing, or is no bundle's.
    void Setup(ShopManager::Offer offer, BuyPlace place) override;
    void SetTimer(int64_t seconds);

private:
    Ref<SceneObject> offerPosition;
    Ref<OfferShopSlot> offerShopSlot;

    VANTEL_FIELDS(OfferPreview, ShopPreview, offerPosition);
};

/// Previews currency, tokens or buffs. Buffs can be bought several packs at a time.
class GeneralShopSlotPreview : public ShopPreview {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/Previews/GeneralShopSlotPreview";

    void Setup(ShopManager::Offer offer, BuyPlace place) override;

private:
    void OnFinish() override;
    void ChangeAmount(int delta);

    Ref<Localizer> title, description;
    Ref<GeneralCard> generalCard;
    Ref<Button> increaseAmountButton, decreaseAmountButton;

    VANTEL_FIELDS(GeneralShopSlotPreview, ShopPreview, title, description, generalCard, increaseAmountButton,
                  decreaseAmountButton);
};

/// Previews an offer of lure cards.
class LurePreview : public ShopPreview {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/Previews/LurePreview";

    void Setup(ShopManager::Offer offer, BuyPlace place) override;

private:
    Ref<Localizer> title;
    /// The purchases left, and the cards that one brings.
    Ref<AmountDisplayer> amount, amountRibbon;
    Ref<LureCard> lureCard;

    VANTEL_FIELDS(LurePreview, ShopPreview, title, amount, lureCard, amountRibbon);
};

}  // namespace vantel
