/*
 * Declares the window that tells the stack to show the location, hide the top bar and treat it as
 * the main one. One class holds the widgets of both templates, typed by a common base where the
 * templates build a container differently, so that the code behind it can drive either layout.
 * Some widgets exist in only one template or in neither, so those references have to be tested
 * before use. Apart from the widgets it keeps just a notice listener and a number.
 */
#pragma once

#include "net/session/MessageListener.h"
#include "ui/windows/Window.h"

namespace engine {
// Forward declarations are enough here, because the header only holds references to these types
// and its inline bodies touch none of their members.
class Button;
class Image;
class Text;
}  // namespace engine

namespace vantel {

class AEventsContainer;
class AFreeBoostersContainer;
class AShellBoosterContainer;
class ASpecialOfferContainer;
class AmountDisplayer;
class AnimatedAmountDisplayer;
class BuffSelector;
class BuffSelectorNew;
class LureCard;
class NotificationElement;
class ReceivedDuelBoosters;

/// The home screen, at the bottom of the window stack. Its two templates differ in the build of their containers.
class MainWindow : public Window {
public:
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON; }
    // The return type needs its namespace because, inside the class, the plain name means this
    // method. In the body the plain name still finds the enum, as lookup before `::` ignores
    // functions.
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    WindowKind Kind() const override { return WindowKind::Main; }

    /// Once, with the index of its variant.
    void Setup(int variant);

    Ref<ReceivedDuelBoosters> receivedDuelBoosters;
    /// A variant has one of the two.
    Ref<BuffSelector> buffSelector;
    Ref<BuffSelectorNew> buffSelectorNew;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowPlayer();
    void AddButtonListeners();
    void BindBadges();
    void SetChampionshipRank(int rank);
    void CheckWeaponButton();
    void TintLureFrame();

    void ShowOffer();
    void FetchOffers();
    void WaitForOfferRefresh();
    void OnItemBought(const std::string& offerId);

    void OpenSettings();
    void OpenEvents();
    void OpenChampionship();
    void OpenRanking();
    void OpenShop();
    void OpenAlbum();
    void OpenWeapon();
    void StartHunt();
    void JoinDuel();

    Ref<AmountDisplayer> level;
    Ref<Text> playerName;
    Ref<Image> playerImage;
    Ref<AnimatedAmountDisplayer> softCurrency;
    Ref<AnimatedAmountDisplayer> hardCurrency;

    Ref<Button> playerProfileButton;
    Ref<Button> softButton;
    Ref<Button> hardButton;
    Ref<Button> optionButton;
    Ref<Button> eventsButton;
    Ref<Button> championshipsButton;
    Ref<Button> rankingButton;
    Ref<Button> shopButton;
    Ref<Button> weaponButton;
    Ref<Button> changeLureButton;
    Ref<Button> huntButton;
    Ref<Button> duelButton;

    Ref<LureCard> currentLure;
    Ref<Image> lureFrame;
    /// Each of these four may be absent.
    Ref<ASpecialOfferContainer> specialOfferContainer;
    Ref<AEventsContainer> eventsContainer;
    // Typed by the abstract base, so either the row of slots or the single booster with a count
    // can stand here.
    Ref<AFreeBoostersContainer> freeBoostersContainer;
    Ref<AShellBoosterContainer> shellBoosterContainer;

    Ref<NotificationElement> eventIndicator;
    Ref<NotificationElement> championshipsIndicator;
    Ref<NotificationElement> upgradesLureAmount;
    Ref<NotificationElement> weaponIndicator;
    Ref<SceneObject> noRankImage;
    Ref<Text> currentRank;

    MessageListener<NewShopItemAvailableNotice> newShopItemAvailableNotice;
    int ABTest = 0;

    // Names the class, its base and then the widget references. The listener and `ABTest` are left
    // out, since they are not widgets.
    VANTEL_FIELDS(MainWindow, Window, receivedDuelBoosters, buffSelector, buffSelectorNew, level, playerName,
                  playerImage, softCurrency, hardCurrency, playerProfileButton, softButton, hardButton, optionButton,
                  eventsButton, championshipsButton, rankingButton, shopButton, weaponButton, changeLureButton,
                  huntButton, duelButton, currentLure, lureFrame, specialOfferContainer, eventsContainer,
                  freeBoostersContainer, shellBoosterContainer, eventIndicator, championshipsIndicator,
                  upgradesLureAmount, weaponIndicator, noRankImage, currentRank);
};

}  // namespace vantel
