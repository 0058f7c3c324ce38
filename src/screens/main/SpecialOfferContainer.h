#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Vantel.h"

namespace engine {
class Button;
}

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class OfferItem;
class ShopItemInfoState;
class Timer;

/// Shows one timed offer with its countdown, and opens its preview. The main screen decides which.
class ASpecialOfferContainer : public Component {
public:
    /// For the offer that was shown last, the countdown and its action stay as they are.
    void Setup(std::shared_ptr<ShopItemInfoState> info, Callback<> onTimerFinish);
    void TurnOffOffer();
    /// Empty while no offer is shown.
    std::string GetCurrentOfferId() const;
    /// A preview that fails turns the offer off.
    void OpenPreview();

protected:
    virtual void ShowOffer(const ShopItemInfoState& offer, bool isSameAsLast) = 0;

private:
    Ref<Timer> timeCounter;
    Ref<Button> button;
    bool isOffer = false;
    /// Remembered while the container is off.
    std::shared_ptr<ShopItemInfoState> currentOffer;

    VANTEL_FIELDS(ASpecialOfferContainer, Component, timeCounter, button);
};

/// Lists what the offer holds.
class SpecialOfferContainer : public ASpecialOfferContainer {
    void ShowOffer(const ShopItemInfoState& offer, bool isSameAsLast) override;

    Ref<SceneObject> offerItemParent;
    Ref<OfferItem> itemTemplate;

    VANTEL_FIELDS(SpecialOfferContainer, ASpecialOfferContainer, offerItemParent, itemTemplate);
};

/// Shows the offer's picture and its discount.
class SpecialOfferContainerNew : public ASpecialOfferContainer {
    void ShowOffer(const ShopItemInfoState& offer, bool isSameAsLast) override;

    Ref<SceneObject> label;
    Ref<AmountDisplayer> labelValue;
    Ref<AssetBundleImage> offerImage;

    VANTEL_FIELDS(SpecialOfferContainerNew, ASpecialOfferContainer, label, labelValue, offerImage);
};

}  // namespace vantel
