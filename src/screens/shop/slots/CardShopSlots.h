#pragma once

#include "screens/shop/slots/ShopSlot.h"

namespace vantel {

class BoosterCard;
class GeneralCard;
class LureCard;

/// The slot of currency, buffs or weapon tokens.
class GeneralShopSlot : public ShopSlot {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/GeneralShopSlot";

private:
    void FillCard() override;

    Ref<GeneralCard> generalCard;

    VANTEL_FIELDS(GeneralShopSlot, ShopSlot, generalCard);
};

/// The slot of a booster.
class BoosterShopSlot : public ShopSlot {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/BoosterShopSlot";

private:
    void FillCard() override;

    Ref<BoosterCard> boosterCard;
    Ref<Localizer> boosterName;

    VANTEL_FIELDS(BoosterShopSlot, ShopSlot, boosterCard, boosterName);
};

/// The slot of lure cards. Sold out, it stays in the list face down, and counts down to the next offer.
class LureShopSlot : public ShopSlot {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/LureShopSlot";

private:
    void FillCard() override;
    void EndLimit() override;
    void ShowFace(bool isFaceUp);

    Ref<SceneObject> lureCardPosition, reverseCard;
    Ref<AmountDisplayer> cardAmount;
    Ref<Timer> timer;
    Ref<LureCard> lureCard;

    VANTEL_FIELDS(LureShopSlot, ShopSlot, lureCardPosition, cardAmount, reverseCard, timer, lureCard);
};

}  // namespace vantel
