/*
 * Runs the main screen: it fills in the player, balances, lure, rank and offer, and opens other
 * windows from its buttons. Setup takes the layout variant, draws the parts and subscribes to the
 * managers, whose signals later redraw single parts. The offer goes in a loop: buying it clears
 * it, a fetch follows, and ShowOffer draws the result. Several containers are optional and are
 * skipped when absent.
 */
#include "screens/main/MainWindow.h"

#include "core/assets/SpriteManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/system/Preferences.h"
#include "hunt/flows/HuntingManager.h"
#include "meta/Common.h"
#include "meta/championships/ChampionshipManager.h"
#include "meta/duels/DuelManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/events/EventsManager.h"
#include "meta/player/PlayerManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/world/AnimalModel.h"
#include "platform/telemetry/StatsManager.h"
#include "screens/album/CardsAlbumWindow.h"
#include "screens/bars/NotificationElement.h"
#include "screens/bars/PlayerRow.h"
#include "screens/buffs/BuffSelector.h"
#include "screens/championships/ChampionshipWindow.h"
#include "screens/duels/WaitingForDuelWindow.h"
#include "screens/events/EventsListWindow.h"
#include "screens/lures/LureCard.h"
#include "screens/main/EventsContainer.h"
#include "screens/main/SpecialOfferContainer.h"
#include "screens/main/boosters/FreeBoostersContainer.h"
#include "screens/main/boosters/ReceivedDuelBoosters.h"
#include "screens/main/boosters/ShellBoosterContainer.h"
#include "screens/rankings/RankingWindow.h"
#include "screens/settings/SettingsWindow.h"
#include "screens/shop/ShopWindow.h"
#include "screens/weapons/WeaponMainWindow.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr int newerVariant = 1;
constexpr int lowestShownRank = 99;

}  // namespace

void MainWindow::OnCreate() {
    newShopItemAvailableNotice = {this, &MainWindow::FetchOffers};
    Manager::m.championshipManager->updatePlayerPosition.Add(this, &MainWindow::SetChampionshipRank);
}

void MainWindow::OnEnable() {
    playerRow::ShowAvatar(playerImage);
    // Shows the stored rank at once; later positions arrive through updatePlayerPosition.
    SetChampionshipRank(Preferences::GetInt(ChampionshipManager::lastChampionshipPositionKey));
    TintLureFrame();
}

// Order matters at a few points: the variant is stored before TintLureFrame reads it, the lure's
// validator goes in before its model, and the offer is set up before its preview is opened.
void MainWindow::Setup(int variant) {
    const ManagerReferences& m = Manager::m;
    ABTest = variant;
    ShowPlayer();
    m.playerManager->Model()->onValueChanged.Add(this, &MainWindow::ShowPlayer);
    playerRow::BindBalance(SC, softCurrency, softButton);
    playerRow::BindBalance(HC, hardCurrency, hardButton);
    AddButtonListeners();
    receivedDuelBoosters->Setup();
    // Equipping another lure changes the one that is shown, which is then asked for its successor.
    currentLure->modelChangedValidator = [](const std::shared_ptr<LureModel>& shown) {
        return shown->Equipped() ? shown : meta::Backpack().CurrentLure();
    };
    currentLure->Setup(meta::Backpack().CurrentLure());

    m.shopManager->buyItemWithId.Add(this, &MainWindow::OnItemBought);
    ShowOffer();
    BindBadges();
    if (eventsContainer) eventsContainer->Setup();
    // The way back into a duel waits for this window, and the duel's clock would run behind the offer.
    if (specialOfferContainer && !m.duelManager->CurrentDuel()) specialOfferContainer->OpenPreview();
    if (freeBoostersContainer) freeBoostersContainer->SetFreeBoosters(m.rewardManager->FreeBoostersModel());
    if (shellBoosterContainer) shellBoosterContainer->SetShellBoosters(m.rewardManager->ShellBoostersModel());

    CheckWeaponButton();
    // The button goes by the current weapon, which is asked for again whenever a lure is equipped.
    m.equipmentManager->onLureEquipped.Add(this, &MainWindow::CheckWeaponButton);
    m.equipmentManager->onLureEquipped.Add(this, &MainWindow::TintLureFrame);
    m.statsManager->OnMainWindow();

    // The two selectors are separate fields. Whichever is present gets set up, and neither is
    // required.
    if (buffSelector) buffSelector->Setup();
    if (buffSelectorNew) buffSelectorNew->Setup();
    // Repeated here because an OnEnable that ran before Setup could not go by the variant passed
    // in.
    TintLureFrame();
}

// Runs once from Setup and again on each change of the player's model, and redraws both values
// whichever of them changed.
void MainWindow::ShowPlayer() {
    playerName->SetText(playerRow::Profile().name.Value());
    level->SetAmount(playerRow::Profile().level.Value());
}

void MainWindow::AddButtonListeners() {
    playerRow::BindProfile(playerProfileButton);
    optionButton->onClick.Add(this, &MainWindow::OpenSettings);
    eventsButton->onClick.Add(this, &MainWindow::OpenEvents);
    championshipsButton->onClick.Add(this, &MainWindow::OpenChampionship);
    rankingButton->onClick.Add(this, &MainWindow::OpenRanking);
    shopButton->onClick.Add(this, &MainWindow::OpenShop);
    changeLureButton->onClick.Add(this, &MainWindow::OpenAlbum);
    weaponButton->SetOnClick(this, &MainWindow::OpenWeapon);
    huntButton->SetOnClick(this, &MainWindow::StartHunt);
    duelButton->SetOnClick(this, &MainWindow::JoinDuel);
}

void MainWindow::BindBadges() {
    eventIndicator->Setup(Manager::m.eventsManager->newEventsNotif);
    championshipsIndicator->Setup(Manager::m.championshipManager->rankingUpdatePosition);
    upgradesLureAmount->Setup(meta::Backpack().cardFusionCount);
}

void MainWindow::SetChampionshipRank(int rank) {
    // A rank of 0 or less counts as none, and the placeholder stands in for the number.
    noRankImage->SetActive(rank <= 0);
    SetActive(currentRank, rank > 0);
    // The cap starts above 99, so 99 is shown as it stands and 100 becomes "99+".
    if (rank > 0)
        currentRank->SetText(rank > lowestShownRank ? fmt::format("{}+", lowestShownRank) : std::to_string(rank));
}

void MainWindow::CheckWeaponButton() {
    const auto weapon = Manager::m.equipmentManager->CurrentWeaponState();
    SetActive(weaponButton, weapon != nullptr);
    // Without a weapon the badge is left as it was, since there is no upgrade count to bind; the
    // hidden button covers that.
    if (weapon) weaponIndicator->Setup(weapon->upgradesAvailable);
}

void MainWindow::TintLureFrame() {
    // Other variants leave the frame's colour alone.
    if (ABTest != newerVariant) return;
    lureFrame->SetColor(Manager::m.spriteManager->rarityColors.at(meta::Backpack().CurrentLure()->Animal()->Rarity()));
}

void MainWindow::ShowOffer() {
    if (!specialOfferContainer) return;
    const auto offers = Manager::m.shopManager->MainScreenOffers();
    if (offers.empty()) {
        specialOfferContainer->TurnOffOffer();
    } else {
        // Only the first offer in the map's order is shown, even if there are more. The callback
        // passed along clears it and fetches again.
        specialOfferContainer->Setup(offers.begin()->second, {this, &MainWindow::WaitForOfferRefresh});
    }
}

void MainWindow::FetchOffers() {
    // ShowOffer is handed over as the callback and reads the offers from the shop manager itself,
    // so the fetch need not pass it a result.
    Manager::m.shopManager->GetMainScreenOffers({this, &MainWindow::ShowOffer});
}

void MainWindow::WaitForOfferRefresh() {
    // Turned off before the fetch, so that the old offer does not stay up while the new ones are
    // on their way. There is no null check because both routes here, ShowOffer's callback and
    // OnItemBought, have already tested the container.
    specialOfferContainer->TurnOffOffer();
    FetchOffers();
}

void MainWindow::OnItemBought(const std::string& offerId) {
    // Buying anything else leaves the offer alone. The null test has to come first, as the id is
    // read from the container.
    if (specialOfferContainer && offerId == specialOfferContainer->GetCurrentOfferId()) WaitForOfferRefresh();
}

void MainWindow::OpenSettings() {
    Manager::m.windowManager->Push<SettingsWindow>()->Setup();
}

void MainWindow::OpenEvents() {
    Manager::m.windowManager->Push<EventsListWindow>()->Setup();
}

void MainWindow::OpenChampionship() {
    // This window is pushed without a Setup call, unlike the settings, events and ranking windows.
    Manager::m.windowManager->Push<ChampionshipWindow>();
}

void MainWindow::OpenRanking() {
    Manager::m.windowManager->Push<RankingWindow>()->Setup();
}

void MainWindow::OpenShop() {
    ShopWindow::PushOrGoToTab();
}

void MainWindow::OpenAlbum() {
    Manager::m.windowManager->Push<CardsAlbumWindow>()->Setup();
}

void MainWindow::OpenWeapon() {
    // Asked again at the click, because the button's visibility dates from the last
    // CheckWeaponButton and the weapon may have changed since.
    if (Manager::m.equipmentManager->CurrentWeaponState()) Manager::m.windowManager->Push<WeaponMainWindow>()->Setup();
}

void MainWindow::StartHunt() {
    Manager::m.huntingManager->StartGameplay();
}

void MainWindow::JoinDuel() {
    Manager::m.windowManager->Push<WaitingForDuelWindow>()->Setup(JoinDuelPlace::MainScreen);
}

}  // namespace vantel
