#pragma once

#include "screens/shop/slots/ShopSlot.h"

namespace vantel {

class AssetBundleImage;

/// The wide slot of a bundle. Its template is 760 x 640.
class OfferShopSlot : public ShopSlot {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/OfferShopSlot";

    /// Empty until the card has been filled.
    const std::string& GetCurrentOfferId() const { return previousId; }
    /// Without time left, the countdown is hidden.
    void StartCountdown(int64_t seconds);
    /// Makes the slot the face of its own preview, and gives the button that buys.
    Ref<Button> TurnIntoPreview();

    Ref<Timer> timeCounter;

private:
    void FillCard() override;
    Ref<ShopPreview> ActionOnOpenPreview() override;
    void RefreshView(bool /*refreshTime*/) override { SetLimit(); }
    void SetTags(const std::vector<ShopItemInfo::ShopItemTag>& tags);
    void SetLimit();

    Ref<AssetBundleImage> background;
    Ref<SceneObject> cornerObject;
    Ref<Localizer> cornerValue;
    /// The price as the list shows it, and as the preview does.
    Ref<ButtonBase> blackButton, greenButton;
    Ref<SceneObject> offerItemParent;
    Ref<Localizer> offerTitle;
    Ref<AmountDisplayer> amount;
    Ref<Button> buyButton;
    /// These two may be absent.
    Ref<SceneObject> shopLimitObject;
    Ref<Localizer> description;

    std::string previousId;

    VANTEL_FIELDS(OfferShopSlot, ShopSlot, background, cornerObject, cornerValue, blackButton, greenButton,
                  offerItemParent, offerTitle, timeCounter, shopLimitObject, amount, buyButton, description);
};

}  // namespace vantel
