#pragma once

#include <memory>
#include <vector>

#include "core/content/EventTaskContentModel.h"
#include "core/state/ModelListener.h"
#include "meta/world/LureModel.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
}  // namespace engine

class GetPreyRankingReply;

namespace vantel {

class AmountDisplayer;
class AnchoringScrollRect;
class AnimalOnBaseDisplayer;
class AnimateAnimalWithBase;
class BuyWithCurrencyButton;
class CarouselSingleCard;
class Localizer;
class LocationModel;
class LocationSelector;
class SizeRecordPanel;
class Tooltip;
class UIColorAdjust;
class VirtualElement;
class VirtualElementScrollSelection;

/// The album of lure cards: a carousel for each location, and the selected animal in 3D, to be equipped or upgraded.
class CardsAlbumWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/LuresAlbum/LuresAlbumWindow";

    bool MeasureTime() const override;

    /// Opens at that animal's card; null stands for the animal of the current lure.
    void Setup(std::shared_ptr<AnimalModel> animal = nullptr);
    /// Without an animal, picks one of that rarity: in the location (null for the current one) if it has any, else in
    /// the earliest location that has.
    void SetupWithConditions(std::shared_ptr<AnimalModel> animal, std::shared_ptr<LocationModel> location,
                             RarityCondition rarityCondition);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    Routine AddHelp();

    void Open(std::shared_ptr<LocationModel> location, std::shared_ptr<LureModel> lure);
    void OnLocationSelected(std::shared_ptr<LocationModel> location);
    void SelectLocation(std::shared_ptr<LocationModel> location, std::shared_ptr<LureModel> lure);
    void PrepareItem(VirtualElement& item, bool goesBehind);
    void ReorderCards();
    void OnCardSelected(std::shared_ptr<LureModel> lure);
    void ShowNoCard();
    void FillDetails();
    void OnCardInfoHidden() { FillDetails(); }

    void Upgrade() const;
    void Equip();
    void ChangeLocaetion();
    void RequestRanking();
    void OnRankingReceived(const GetPreyRankingReply& reply, std::shared_ptr<AnimalModel> animal) const;
    void OpenDetailedRanking() const;
    void SetReview(bool isOn) const;
    void OnWeightIconClicked() const;
    void OnChanceIconClicked() const;

    Ref<BuyWithCurrencyButton> upgradeButton;
    Ref<UIColorAdjust> upgradeButtonColorAdjust;
    Ref<Button> equipButton, infoButton;
    /// Says whether the selected lure is already the one that the player hunts with.
    Ref<Localizer> equipLabel;
    Ref<LocationSelector> locationSelector;
    Ref<Animator> animator;
    Ref<AmountDisplayer> weightBonus, chanceBonus;
    Ref<SizeRecordPanel> sizeRecordPanel;
    Ref<SceneObject> weightBonusContainer, chanceBonusContainer;
    Ref<Localizer> cardName, cardDescShort, cardDescFull;
    Ref<Tooltip> chanceTooltip, weightTooltip;
    std::string weightTitleId, weightDescriptionId, chanceTitleId, chanceDescriptionId;
    /// Names the world record, when the ranking that `infoButton` asked for arrives.
    Ref<Tooltip> rankingTooltip;
    Ref<Button> reviewButton;
    Ref<SceneObject> reviewIcon;
    Ref<AnimateAnimalWithBase> animateAnimalWithBase;
    /// Leaves the close-up.
    Ref<Button> backButton;
    Ref<VirtualElementScrollSelection> cardSelection;
    Ref<AnchoringScrollRect> scrollRect;
    Ref<Tooltip> notEnoughCardsTolltip;
    Ref<RectTransform> cardsCarouselMaxExtend, statsHolderRect;
    Ref<AnimalOnBaseDisplayer> animalDisplayer;

    std::shared_ptr<LureModel> selectedElement;
    /// The animal whose ranking was last asked for, until the carousel moves on.
    std::shared_ptr<AnimalModel> awaitedData;
    ModelListener<LureModel> lureModelListener;
    std::vector<Ref<CarouselSingleCard>> carouselCards;
    std::shared_ptr<LocationModel> currentLocationModel;

    VANTEL_FIELDS(CardsAlbumWindow, Window, upgradeButton, upgradeButtonColorAdjust, equipButton, infoButton,
                  equipLabel, locationSelector, animator, weightBonus, chanceBonus, sizeRecordPanel,
                  weightBonusContainer, chanceBonusContainer, cardName, cardDescShort, cardDescFull, chanceTooltip,
                  weightTooltip, weightTitleId, weightDescriptionId, chanceTitleId, chanceDescriptionId, rankingTooltip,
                  reviewButton, reviewIcon, animateAnimalWithBase, backButton, cardSelection, scrollRect,
                  notEnoughCardsTolltip, cardsCarouselMaxExtend, statsHolderRect, animalDisplayer);
    VANTEL_METHODS(CardsAlbumWindow, OnCardInfoHidden, OnWeightIconClicked, OnChanceIconClicked);
};

}  // namespace vantel
