#pragma once

#include "screens/rewards/RewardInfo.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AnchoringScrollRect;
class AudioComponent;
class BoosterCard;
class Localizer;
class LureCard;
class RewardSlot;
class ShopPreview;
class VirtualElement;
class VirtualElementGroup;

/// Presents a granted pack card by card, and then lets the player claim it.
class RewardPopup : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/RewardPopup";
    static constexpr const char* BUY_TEXT_LINGROVEID = "shop_buy_reward";
    static constexpr const char* GET_TEXT_LINGROVEID = "shop_get_reward";
    /// In seconds.
    static constexpr float NEXT_CARD_SHOW_SPEED = 0.3f;

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::INHERIT; }

    /// Takes over from the preview in which the pack was bought, and closes that. It may be gone already.
    void Setup(Ref<ShopPreview> preview);
    /// Starts the presentation.
    void Setup(const GrantedItemPackInfo& pack);
    /// Does nothing once a call has blocked other changes.
    void SetMainText(const std::string& lingroveId, bool blockOtherTextChange, bool showTitle);

private:
    // Opening
    void ShowWindowAnimation();
    void AfterPreviewAnimation(Ref<ShopPreview> preview);
    void EndOpenBooster(Ref<ShopPreview> preview);
    void OpenWindowEnd() { rewardWindowOpening = false; }
    void BoosterSetOnPlace();
    Routine PlaceOpenedBoosters();

    // Card by card
    std::vector<Ref<RewardSlot>> Slots() const;
    Routine ShowScrollAnimation();
    void ShowItemAnimation(Ref<RewardSlot> slot);
    void ShowReverseCard(const RewardSlot& slot);
    void MoveContentTo(float x, float seconds, Callback<> onArrived = {});
    void ActionAfterAnchorFinished();
    void TriggerAddCard(float value);
    void SkipCurrentReward();
    void SetValuesAfterShowRewards();
    /// The sign that the row goes on past the view's right edge, shown while its end is out of sight.
    void ShowMoreCards();
    /// Moves the row on by most of the view, as a drag would.
    void ShowNextCards();

    // A booster in the middle of the screen
    void AnimActiveBoosterWhenMiddle();
    void BoosterInMiddleIsOnScreen();
    void AddBoosterInMiddleToScroll();
    void BoosterInMiddleSet();
    Routine RetireBooster();

    void ClaimReward();
    void ClaimAndCloseWindow();
    void UpgradeAction();

    Ref<Button> claimReward;
    Ref<AnchoringScrollRect> scroll;
    Ref<VirtualElementGroup> rewardGroup;
    /// The card back over the centre, and the plain cover that a rare card's back goes without.
    Ref<SceneObject> cardRevers, insideColor;
    Ref<Animator> animator;
    Ref<BoosterCard> booster;
    Ref<Localizer> titleLocalizer;
    Ref<SceneObject> tapToSpeed, tapToSpeedText;
    Ref<Button> tapToSpeedButton;
    Ref<LureCard> newLureCard;
    Ref<SceneObject> particles;
    Ref<SceneObject> moreCards;
    Ref<Button> moreCardsButton;
    /// Shown while the store works on a purchase.
    Ref<SceneObject> waiting;
    Ref<AudioComponent> audioComponent;

    /// Until it is claimed.
    std::optional<GrantedItemPackInfo> reward;
    Ref<RewardSlot> currentRewardSlot;
    /// The cards counted so far on the current lure card.
    int currentAmount = 0;
    bool showedFromPreview = false;
    bool isOpenFromPreview = false;
    bool animateFromPreview = false;
    /// The hand-over has opened the booster that was bought.
    bool animateBoosterPreview = false;
    bool rewardWindowOpening = false;
    bool waitForPrevReward = false;
    bool moveObjectInstant = false;
    bool notSetAnotherRewardTitle = false;
    bool skip = false;
    /// The current card has arrived.
    bool canSkip = false;

    VANTEL_FIELDS(RewardPopup, Window, claimReward, scroll, rewardGroup, cardRevers, insideColor, animator, booster,
                  titleLocalizer, tapToSpeed, tapToSpeedButton, tapToSpeedText, newLureCard, particles, moreCards,
                  moreCardsButton, waiting, audioComponent);
    VANTEL_METHODS(RewardPopup, OpenWindowEnd, BoosterSetOnPlace, AnimActiveBoosterWhenMiddle,
                   BoosterInMiddleIsOnScreen, BoosterInMiddleSet);
};

}  // namespace vantel
