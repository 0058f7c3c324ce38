/*
 * Runs the lure album as a chain of selections: a location fills the carousel, the carousel
 * reports a lure, and that lure fills the details and the 3D display. Open and OnLocationSelected
 * both lead to SelectLocation, whose selection comes back through OnCardSelected; FillDetails then
 * draws everything that depends on selectedElement. Replies and animations may finish after the
 * selection has moved on, so handlers check selectedElement or awaitedData before acting.
 * Equipping ends the visit: it unloads the 3D base first and then changes location.
 */
#include "screens/album/CardsAlbumWindow.h"

#include <algorithm>

#include "core/util/CanvasExtensions.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "hunt/animals/Animal.h"
#include "locations/LocationManager.h"
#include "meta/Common.h"
#include "meta/championships/RankingManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/BackpackModel.h"
#include "meta/world/AnimalModel.h"
#include "screens/album/AnimalOnBaseDisplayer.h"
#include "screens/album/AnimateAnimalWithBase.h"
#include "screens/album/LocationSelector.h"
#include "screens/album/UpgradeLureWindow.h"
#include "screens/lures/CarouselSingleCard.h"
#include "screens/lures/LureCard.h"
#include "screens/rankings/DetailedAnimalRanking.h"
#include "screens/rankings/SizeRecordPanel.h"
#include "ui/lists/VirtualElementScrollSelection.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/GraphicSwaps.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using Animals = std::vector<std::shared_ptr<AnimalModel>>;

constexpr auto tutorialKey = "LuresAlbumTutorialCompletedKey";
constexpr float cardScale = 0.24f;
constexpr float statsPaddingPixels = 5;

/// The first whose lure is unlocked, else the first; null of none.
std::shared_ptr<AnimalModel> PreferUnlocked(const Animals& animals) {
    for (const auto& animal : animals) {
        if (!animal->Lure()->IsLureLocked()) return animal;
    }
    return animals.empty() ? nullptr : animals.front();
}

// Tries the given location first and then all locations by rising unlock level. Given one of level
// 7 beside others of 3 and 5, the order is 7, 3, 5, 7; the repeat is harmless, as it had no match
// the first time. If nothing matches anywhere, the given location's animals are returned whatever
// their rarity, and that list may be empty.
Animals Candidates(const std::shared_ptr<LocationModel>& location, RarityCondition rarity) {
    if (rarity == RarityCondition::ANY) return location->Animals();

    std::vector<std::shared_ptr<LocationModel>> places;
    for (const auto& [id, place] : LocationModel::All()) places.push_back(place);
    std::ranges::stable_sort(places, {}, &LocationModel::UnlockLevel);
    places.insert(places.begin(), location);
    for (const auto& place : places) {
        Animals matching = place->Animals();
        // Compared by name, so the numeric values behind the two rarities need not agree.
        std::erase_if(matching, [&](const auto& animal) { return EnumName(animal->Rarity()) != EnumName(rarity); });
        if (!matching.empty()) return matching;
    }
    return location->Animals();
}

// A locked card stays dark even while it is selected.
void SetGlow(const CarouselSingleCard& card, bool isSelected) {
    card.lureCard->glowingCard->SetActive(isSelected && !card.lureCard->IsLureLocked());
}

auto GlowListener(bool isSelected) {
    return [isSelected](Ref<VirtualElementScrollSelection>, Ref<VirtualElement>, Ref<SceneObject> card) {
        SetGlow(*card->GetComponent<CarouselSingleCard>(), isSelected);
    };
}

void SetTopBarInteractable(bool value) {
    Manager::m.windowManager->TopBarProfile()->ButtonsInteractable(value);
}

}  // namespace

bool CardsAlbumWindow::MeasureTime() const {
    return !TutorialWindow::IsDue(tutorialKey);
}

void CardsAlbumWindow::OnCreate() {
    cardSelection->OnSelectionDataChanged.AddAs<std::shared_ptr<LureModel>>(this, &CardsAlbumWindow::OnCardSelected);
    // Once the carousel moves on, a ranking reply still under way no longer matches awaitedData
    // and is dropped.
    cardSelection->OnNearestElementChanged.Add(this, [this] { awaitedData = nullptr; });
    cardSelection->OnElementSelected.Add(this, GlowListener(true));
    cardSelection->OnElementDeselected.Add(this, GlowListener(false));
    // Redraws the details when the selected lure itself changes, without a new selection.
    lureModelListener.onModelChanged.Add(this, &CardsAlbumWindow::FillDetails);

    equipButton->onClick.Add(this, &CardsAlbumWindow::Equip);
    infoButton->onClick.Add(this, &CardsAlbumWindow::RequestRanking);
    upgradeButton->button->onClick.Add(this, [this] { Upgrade(); });
    reviewButton->onClick.Add(this, [this] { SetReview(true); });
    backButton->onClick.Add(this, [this] { SetReview(false); });
    sizeRecordPanel->infoButton->onClick.Add(this, [this] { OpenDetailedRanking(); });
}

void CardsAlbumWindow::OnStart() {
    StartRoutine(AddHelp());
}

Routine CardsAlbumWindow::AddHelp() {
    co_await EndOfFrame{};
    chanceTooltip->SetupTooltip(GenericTooltipInfo{chanceTitleId, chanceDescriptionId});
    weightTooltip->SetupTooltip(GenericTooltipInfo{weightTitleId, weightDescriptionId});
    // The tooltips above are set up on every visit, the tutorial only while it is due.
    if (!TutorialWindow::IsDue(tutorialKey)) co_return;

    Manager::m.windowManager->Push<TutorialWindow>()->Setup(
        {{"tutorial.lures.album.cards.title", "tutorial.lures.album.cards.description", cardsCarouselMaxExtend},
         {"tutorial.lures.album.locations.title", "tutorial.lures.album.locations.description",
          locationSelector->GetComponent<RectTransform>()},
         {"tutorial.lures.album.stats.title", "tutorial.lures.album.stats.description", statsHolderRect,
          statsPaddingPixels, statsPaddingPixels}},
        tutorialKey);
}

void CardsAlbumWindow::OnLateFrame() {
    // The stacking needs updating only while the carousel moves, by finger or by snapping into
    // place.
    if (scrollRect->IsAnchoring() || scrollRect->IsDragging()) ReorderCards();
}

void CardsAlbumWindow::Setup(std::shared_ptr<AnimalModel> animal) {
    if (!animal) animal = meta::Backpack().CurrentLure()->Animal();
    Open(animal->Location(), animal->Lure());
}

void CardsAlbumWindow::SetupWithConditions(std::shared_ptr<AnimalModel> animal, std::shared_ptr<LocationModel> location,
                                           RarityCondition rarityCondition) {
    if (!location) location = LocationModel::Current();
    // A given animal overrides both location and rarity, because Setup opens the animal's own
    // location. Otherwise the first unlocked candidate wins, then the first of all.
    if (!animal) animal = PreferUnlocked(Candidates(location, rarityCondition));
    if (animal) {
        Setup(std::move(animal));
    } else {
        // Reached only when there is no candidate at all; SelectLocation then ends in ShowNoCard
        // if the location is empty.
        Open(std::move(location), nullptr);
    }
}

void CardsAlbumWindow::Open(std::shared_ptr<LocationModel> location, std::shared_ptr<LureModel> lure) {
    // Set before the selector, which reports its first selection in a later frame.
    // OnLocationSelected then finds the location unchanged and returns; otherwise it would replace
    // the requested lure with the preferred one.
    currentLocationModel = location;
    locationSelector->Setup({this, &CardsAlbumWindow::OnLocationSelected}, true, location);
    SelectLocation(std::move(location), std::move(lure));
}

void CardsAlbumWindow::OnLocationSelected(std::shared_ptr<LocationModel> location) {
    awaitedData = nullptr;
    if (location == currentLocationModel) return;
    // No lure is asked for, so SelectLocation picks the first unlocked one, or the first if all
    // are locked.
    SelectLocation(std::move(location), nullptr);
    ReorderCards();
}

void CardsAlbumWindow::SelectLocation(std::shared_ptr<LocationModel> location, std::shared_ptr<LureModel> lure) {
    currentLocationModel = std::move(location);
    const Animals& animals = currentLocationModel->Animals();
    std::vector<std::shared_ptr<LureModel>> lures;
    for (const auto& animal : animals) lures.push_back(animal->Lure());

    // The items' setup fills this list again. Cards left from the former location would otherwise
    // take part in ReorderCards.
    carouselCards.clear();
    cardSelection->Setup<CarouselSingleCard>(lures, [&](const std::shared_ptr<LureModel>& shown, VirtualElement& item) {
        // Cards after the requested one go to the front of the sibling order, the others to its
        // end. With orders 1 to 5 set up in turn and 3 requested, the siblings become 5, 4, 1, 2,
        // 3, which leaves the requested card last.
        PrepareItem(item, !lure || lure->Animal()->Order() < shown->Animal()->Order());
    });
    if (lures.empty()) return ShowNoCard();
    // PreferUnlocked cannot return null here, since an empty location has already left through
    // ShowNoCard.
    cardSelection->SetSelection(lure ? lure : PreferUnlocked(animals)->Lure(), false);
}

// Hangs two listeners around the card's own setup. The first allows the indicator beforehand; the
// second runs afterwards, because it reads the card's model for the object's name.
void CardsAlbumWindow::PrepareItem(VirtualElement& item, bool goesBehind) {
    const auto allowBadge = [](Ref<VirtualElementGroup>, Ref<VirtualElement>, Ref<SceneObject> object) {
        object->GetComponent<CarouselSingleCard>()->lureCard->canShowIndicator = true;
    };
    const auto stack = [this, goesBehind](Ref<VirtualElementGroup>, Ref<VirtualElement>, Ref<SceneObject> object) {
        goesBehind ? object->SetSiblingIndex(0) : object->SetAsLastSibling();
        const auto card = object->GetComponent<CarouselSingleCard>();
        object->SetName(card->lureCard->Model()->PreyId());
        SetGlow(*card, false);
        // The same card object can be set up more than once, but must stand in the list once.
        if (std::ranges::find(carouselCards, card) == carouselCards.end()) carouselCards.push_back(card);
    };
    item.scale = cardScale;
    item.OnSetup.Add(this, allowBadge, {.priority = Priority::Before});
    item.OnSetup.Add(this, stack, {.priority = Priority::After});
}

// Moving each card to index 0 reverses the sorted order, so the smallest absolute value ends up
// last among the siblings: 0.1, -0.4, 0.7 become 0.7, -0.4, 0.1.
void CardsAlbumWindow::ReorderCards() {
    std::ranges::stable_sort(carouselCards, {}, [](const auto& card) { return std::abs(card->V()); });
    for (const auto& card : carouselCards) card->Host().SetSiblingIndex(0);
}

// Both buttons stay off until FillDetails runs, because they would act on the new lure while the
// old details are still showing. If a card was showing, its details are hidden first and
// OnCardInfoHidden fills in the new ones; with none before, there is nothing to hide and they are
// filled at once.
void CardsAlbumWindow::OnCardSelected(std::shared_ptr<LureModel> lure) {
    equipButton->SetInteractable(false);
    reviewButton->SetInteractable(false);
    const bool hadSelection = std::exchange(selectedElement, lure) != nullptr;
    lureModelListener.SetModel(std::move(lure));
    if (hadSelection) {
        animator->SetTrigger("Hide");
    } else {
        FillDetails();
    }
}

void CardsAlbumWindow::ShowNoCard() {
    cardSelection->ClearSelection();
    // Also makes the next OnCardSelected fill the details directly instead of starting with
    // "Hide".
    selectedElement = nullptr;
    lureModelListener.SetModel(nullptr);
    animalDisplayer->SetAnimalModel(nullptr);
    animator->SetBool("LocationCardOn", true);
    SetActive(upgradeButton, false);
    SetActive(equipButton, false);
    reviewButton->SetInteractable(false);
}

void CardsAlbumWindow::FillDetails() {
    // The hiding animation can end after ShowNoCard has cleared the selection.
    if (!selectedElement) return;
    const LureModel& lure = *selectedElement;
    const auto& animal = lure.Animal();
    const bool isOwned = !lure.IsLureLocked();

    // A fraction in the model: a spawnChance of 0.25 is shown as 25.
    chanceBonus->SetAmount(lure.CurrentLevelModel().spawnChance * 100);
    weightBonus->SetAmount(lure.AverageWeight());
    animator->SetBool("LocationCardOn", false);
    animalDisplayer->SetAnimalModel(animal);
    // An animal without a best score gets a default HuntScore, so the panel does not keep the
    // previous animal's result.
    const HuntScore best = GetValueOrDefault(Manager::m.rankingManager->BestScores(), lure.PreyId());
    sizeRecordPanel->SetStars(best.stars());
    sizeRecordPanel->SetScore(best.score());

    // Hidden at the last level. With a next level but no upgrade available it is merely tinted and
    // still takes clicks, which Upgrade answers with a hint.
    SetActive(upgradeButton, isOwned && lure.NextLevelModel());
    upgradeButtonColorAdjust->SetColor(lure.IsUpgradeAvailable() ? Color::White() : interactableColor);
    SetActive(equipButton, isOwned);
    equipButton->SetInteractable(isOwned);
    equipLabel->SetId(selectedElement == meta::Backpack().CurrentLure() ? "album_equipped" : "album_equip");
    cardName->SetText(animal->Name());
    cardDescShort->SetText(animal->Description());
    cardDescFull->SetText(animal->Description());
    reviewButton->SetInteractable(isOwned);
    for (const auto& part : {reviewIcon, chanceBonusContainer, weightBonusContainer}) part->SetActive(isOwned);

    // A card puts its glow out whenever it is redrawn, as after an upgrade.
    if (const auto card = cardSelection->GetCreatedElement<CarouselSingleCard>(selectedElement)) SetGlow(*card, true);
}

void CardsAlbumWindow::Upgrade() const {
    if (!selectedElement) return;
    if (selectedElement->IsUpgradeAvailable()) {
        Manager::m.windowManager->Push<UpgradeLureWindow>()->Setup(selectedElement, true);
    } else {
        notEnoughCardsTolltip->SetActive(true);
    }
}

// The order matters. Freezing keeps the picture while the base goes, clearing the listeners stops
// a second click from equipping or upgrading, and the lure is equipped before ChangeLocaetion
// reads it back as the current one. The location changes only after the base has been unloaded.
void CardsAlbumWindow::Equip() {
    if (!selectedElement) return;
    animalDisplayer->SetFrozen(true);
    equipButton->onClick.Clear();
    upgradeButton->button->onClick.Clear();
    Manager::m.equipmentManager->EquipLure(selectedElement);
    SetTopBarInteractable(false);
    GetComponent<GraphicRaycaster>()->SetEnabled(false);
    animalDisplayer->UnloadBase({this, &CardsAlbumWindow::ChangeLocaetion});
}

void CardsAlbumWindow::ChangeLocaetion() {
    // Both callbacks give the top bar back, which Equip had switched off.
    const auto onArrival = [] {
        SetTopBarInteractable(true);
        Manager::m.windowManager->PopUntil(WindowKind::Main);
    };
    // The equipped lure, since a finger that is still on the carousel may have moved the selection on.
    Manager::m.locationManager->ChangeLocationAndDownloadAssets(meta::Backpack().CurrentLure()->Animal()->Location(),
                                                                {this, onArrival},
                                                                {this, [] { SetTopBarInteractable(true); }});
}

void CardsAlbumWindow::RequestRanking() {
    if (!selectedElement) return;
    awaitedData = selectedElement->Animal();
    Manager::m.rankingManager->SendAnimalRankingRequest(
        awaitedData, {this, [this](const GetPreyRankingReply& reply, std::shared_ptr<AnimalModel> animal) {
                          OnRankingReceived(reply, std::move(animal));
                      }});
}

void CardsAlbumWindow::OnRankingReceived(const GetPreyRankingReply& reply, std::shared_ptr<AnimalModel> animal) const {
    // Asking for A and then for B leaves B awaited, so A's late reply shows nothing.
    if (animal != awaitedData) return;
    if (reply.top().empty()) {
        rankingTooltip->SetupTooltip(GenericTooltipInfo{"album_world_record", "album_world_record_none"});
    } else {
        rankingTooltip->SetupTooltip(GenericTooltipInfo{"album_world_record", "album_world_record_points"},
                                     reply.top(0).huntscore().score());
    }
    rankingTooltip->SetActive(true);
}

void CardsAlbumWindow::OpenDetailedRanking() const {
    if (selectedElement) DetailedAnimalRankingWindow::Open(selectedElement->Animal());
}

// Entering the close-up needs a loaded animal, whose settings give the scale. Leaving works
// without one, since the way back ends at scale 1 whatever the settings. Setup turns round at each
// call, so entering and leaving have to alternate; the back and review buttons are therefore
// switched in opposition.
void CardsAlbumWindow::SetReview(bool isOn) const {
    const Ref<Animal> animal = animalDisplayer->CurrentAnimal();
    if (isOn && !animal) return;
    animateAnimalWithBase->Setup(animal ? animal->albumSettings : AnimalAlbumDisplaySettings());
    // It disables itself on arrival, so each zoom has to enable it again.
    animateAnimalWithBase->SetEnabled(true);
    animator->SetTrigger(isOn ? "Review" : "BackReview");
    backButton->SetInteractable(isOn);
    for (const Ref<Button>& button : {reviewButton, upgradeButton->button, infoButton}) button->SetInteractable(!isOn);
}

void CardsAlbumWindow::OnWeightIconClicked() const {
    weightTooltip->SetActive(true);
}

void CardsAlbumWindow::OnChanceIconClicked() const {
    chanceTooltip->SetActive(true);
}

}  // namespace vantel
