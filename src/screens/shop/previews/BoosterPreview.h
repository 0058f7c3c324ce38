#pragma once

#include "screens/shop/previews/ShopPreview.h"

namespace engine {
class HorizontalLayoutGroup;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class BoosterCard;
class BoosterModel;
class Localizer;
class WeaponTokenState;
struct Range;

/// A line with a number of cards.
class BoosterPreviewCardItem : public Component {
public:
    /// Hides the line unless there are any.
    void SetAmount(int amount);

private:
    Ref<AmountDisplayer> amountDisplayer;

    VANTEL_FIELDS(BoosterPreviewCardItem, Component, amountDisplayer);
};

/// A line with the fewest and the most tokens of one kind.
class BoosterPreviewWeaponTokenInfo : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/Previews/BoosterWeaponTokenInfo";

    void Setup(const WeaponTokenState& token, const Range& range);

private:
    Ref<AssetBundleImage> icon;
    Ref<Localizer> displayName;
    Ref<Text> amountText;

    VANTEL_FIELDS(BoosterPreviewWeaponTokenInfo, Component, icon, displayName, amountText);
};

/// A count of cards that hides at 0.
class CardsInsideBoosterAmount : public Component {
public:
    void SetCount(int count);

private:
    Ref<Text> text;

    VANTEL_FIELDS(CardsInsideBoosterAmount, Component, text);
};

/// Shows what a booster may hold: to sell it, or just to be read.
class BoosterPreview : public ShopPreview {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/Previews/BoosterPreview";

    /// Pushes one that only shows the contents.
    static Ref<BoosterPreview> ShowContents(std::shared_ptr<BoosterModel> booster);

    void Setup(ShopManager::Offer offer, BuyPlace place) override;
    /// Without an offer: the buy button, if it shows, is the caller's to fill and to listen to.
    void Setup(std::shared_ptr<BoosterModel> boosterModel, bool showBuyButton);
    /// Adds a panel that tells how to get the booster.
    void SetupCta(const std::string& headerLingrove, const std::string& descriptionLingrove,
                  std::vector<std::string> parameters = {});

    Ref<Localizer> title;
    Ref<BoosterCard> boosterCard;

private:
    void SetBooster(const BoosterModel& model);
    // Each of these three tells whether it showed anything.
    bool SetCardsInfo(const BoosterModel& model);
    bool SetCurrencyInfo(const BoosterModel& model);
    bool SetWeaponTokensInfo(const BoosterModel& model);
    Routine LayOutOnce();

    Ref<SceneObject> guaranteedText, cardsInfo;
    Ref<BoosterPreviewCardItem> cardsAmount, legendAmount, commonAmount, rareAmount, epicAmount, mythicAmount;
    Ref<Text> sCurrencyAmount, hCurrencyAmount;
    Ref<SceneObject> rightPanelTransform;
    Ref<HorizontalLayoutGroup> layoutGroup;
    Ref<SceneObject> ctaContainer;
    Ref<Localizer> ctaHeader, ctaDescription;

    VANTEL_FIELDS(BoosterPreview, ShopPreview, title, guaranteedText, cardsInfo, cardsAmount, legendAmount,
                  commonAmount, rareAmount, epicAmount, mythicAmount, sCurrencyAmount, hCurrencyAmount,
                  rightPanelTransform, boosterCard, layoutGroup, ctaContainer, ctaHeader, ctaDescription);
};

}  // namespace vantel
