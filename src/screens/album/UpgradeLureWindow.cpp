/*
 * Shows what an upgrade would bring, pays for it on a tap, and then plays it out in stages. Until
 * the payment only `lureModel` matters; afterwards the stages move `prevLureModel`, the copy on
 * the card, towards it. The statistics follow one another through `EndAnimAction`: weight, chance,
 * stars. Meanwhile the profile bar is held back, and `holdsExperience` remembers that this window
 * owes it a resume. A tap on the speed button first jumps to the experience stage, and the next
 * one ends the whole show.
 */
#include "screens/album/UpgradeLureWindow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/equipment/EquipmentManager.h"
#include "screens/album/UpgradeStatisticElement.h"
#include "screens/bars/TopBarProfile.h"
#include "screens/lures/LureCard.h"
#include "screens/rewards/RewardPopup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/StarsPanel.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr float cardCountSeconds = 0.5f;
constexpr float experienceCountSeconds = 1;
constexpr float flightSeconds = 1;
/// The particles shrink in the last part of their flight.
constexpr float shrinkSeconds = 0.15f;
constexpr float shrunkScale = 0.55f;
// Far longer than the one-second steps here, so that a single `Update` carries the animator to its
// end.
constexpr float wholeAnimationSeconds = 999;

Ref<TopBarProfile> ProfileBar() {
    return Manager::m.windowManager->TopBarProfile().As<TopBarProfile>();
}

}  // namespace

TopBarVisibility UpgradeLureWindow::TopBarVisibility() const {
    const WindowManager& windows = *Manager::m.windowManager;
    const auto shown = TopBarVisibility::VISIBLE | TopBarVisibility::FORCE_ON;
    // While one of these is open, the bar is shown but inactive, and `ShowClaimButton` respects
    // that too.
    const bool mustNotLeave = windows.GetWindow<RewardPopup>() || windows.GetWindow(WindowKind::Duel);
    return mustNotLeave ? shown | TopBarVisibility::INACTIVE : shown;
}

void UpgradeLureWindow::Setup(std::shared_ptr<LureModel> lure, bool showGoToShopButton, Callback<> onLureUpgraded) {
    for (const Ref<Button>& button : {returnButton, returnButtonAfterUpgrade, backgroundButton}) {
        button->SetOnClick(this, [] { Manager::m.windowManager->Pop(); });
    }
    // Checked before anything is stored, because `ShowComparison` dereferences the next level.
    if (!lure->NextLevelModel()) throw std::invalid_argument("the lure " + lure->PreyId() + " has no further level");

    lureModel = std::move(lure);
    // Copied before the payment, so the card still has the old level and card count to start from
    // when `lureModel` is upgraded.
    prevLureModel = std::make_shared<LureModel>(*lureModel);
    // Kept from the level before the upgrade, since the experience stage needs it after the
    // payment.
    expFromUpgrade = lureModel->CurrentLevelModel().expFromUpgrade;
    lureCard->Setup(prevLureModel);
    ShowComparison();

    // Each `Setup` assigns this default, so a replacement set earlier would be lost.
    onUpgradeButton = [](std::shared_ptr<LureModel> upgraded, bool showsShop) {
        return Manager::m.equipmentManager->TryUpgradeLure(std::move(upgraded), showsShop);
    };
    upgradeButton->SetOnClick(
        this, [this, showGoToShopButton, onLureUpgraded] { Upgrade(showGoToShopButton, onLureUpgraded); });
    tapToSpeedButton->SetOnClick(this, &UpgradeLureWindow::SpeedUp);
}

void UpgradeLureWindow::ShowComparison() const {
    const LureModel& lure = *lureModel;
    const float chance = lure.CurrentLevelModel().spawnChance;
    const float chanceGain = lure.NextLevelModel()->spawnChance - chance;
    const float weightGain = lure.UpgradeAverageWeight() - lure.AverageWeight();
    const int starsGain = lure.UpgradeAverageStars() - lure.AverageStars();

    nextLevelText->SetAmount(lure.Level() + 1);
    currentWeightAmount->SetAmount(lure.AverageWeight());
    currentChanceAmount->SetAmount(chance * 100);
    weightBonusAmount->SetAmount(weightGain);
    chanceBonusAmount->SetAmount(chanceGain);
    xpBonusAmount->SetAmount(expFromUpgrade);
    weightStatistic->Setup(lure.AverageWeight(), weightGain);
    chanceStatistic->Setup(chance, chanceGain);
    starsBonusAmount->SetAmount(starsGain);
    // With no star gained, the bonus text is hidden instead of showing 0.
    SetActive(starsBonusAmount, starsGain != 0);
    rightStarsPanel->SetStars(lure.AverageStars(), starsGain);
    bottomStarsPanel->SetStars(lure.AverageStars(), starsGain);
    upgradeButtonBase->SetPriceAmount(static_cast<float>(lure.UpgradePrice()));
}

void UpgradeLureWindow::Upgrade(bool showGoToShopButton, const Callback<>& onLureUpgraded) {
    // A refused payment leaves `isPaid` false, so the player can try again; after a successful
    // one, further taps do nothing.
    if (isPaid || !onUpgradeButton(lureModel, showGoToShopButton)) return;
    isPaid = true;

    backgroundButton->SetInteractable(false);
    SetActive(tapToSpeedButton, true);
    tapToSpeedText->SetActive(true);
    ProfileBar()->ButtonsInteractable(false);
    ProfileBar()->PauseExpAnimation();
    // Set together with the pause, so that `ResumeExperience` knows there is something to end.
    holdsExperience = true;
    animator->SetTrigger("ShowUpgradeAnim");
    onLureUpgraded();
}

void UpgradeLureWindow::SpeedUp() {
    // The first tap only starts the experience stage, unless the animation has already reached it.
    if (!showingXP) return ShowXpStat();

    animator->Update(wholeAnimationSeconds);
    // Killed after the animator's jump, so a flight that the jump itself started is stopped as
    // well.
    flight.Kill();
    expParticles->SetActive(false);
    ResumeExperience();
    animatedExpText->SetImmediateAndSkipAnim(static_cast<float>(expFromUpgrade));
    ShowClaimButton();
}

void UpgradeLureWindow::ResumeExperience() {
    // The exchange lets one pause be resumed just once, though the arrival, a speed-up and the
    // closing of the window all call this. Without the call on closing, a window left early would
    // keep the bar paused.
    if (std::exchange(holdsExperience, false)) ProfileBar()->ResumeExpAnimation();
}

Routine UpgradeLureWindow::CountOnCard(int from, int to, void (LureModel::*apply)(int)) {
    // Starting one frame below zero makes the first pass show `from` exactly, and the clamp makes
    // the last one show `to`. From 10 to 4, the card shows 7 after 0.25 of the 0.5 seconds.
    for (float time = -Time::Delta(); time < cardCountSeconds;) {
        time += Time::Delta();
        const double progress = std::min(time / cardCountSeconds, 1.0f);
        (*prevLureModel.*apply)(TruncateToInt(std::lerp(from, to, progress)));
        // A change of the cards needed is not announced.
        lureCard->UpdateElementNow();
        co_await NextFrame{};
    }
}

Routine UpgradeLureWindow::RemoveCardsAndShowGlow() {
    const int cards = prevLureModel->Amount();
    // The copy still has the cards from before the payment: with 12 cards and a cost of 10, it
    // counts from 12 down to 2.
    co_await CountOnCard(cards, cards - prevLureModel->CurrentLevelModel().nextLevel, &LureModel::SetAmount);
    lureCard->ShowHighlight(true);
}

Routine UpgradeLureWindow::ChangeCurrentLevel() {
    lureCard->ShowGlow(true);
    prevLureModel->SetLevel(prevLureModel->Level() + 1);
    // The end value comes from the upgraded lure, so the card finishes with the same need as the
    // real one.
    co_await CountOnCard(prevLureModel->NextLevel(), lureModel->NextLevel(), &LureModel::SetNextLevel);
}

void UpgradeLureWindow::ShowStatistic() {
    // Subscribed before `Show`, so the end of this line cannot be missed; it starts the chance
    // line, which leads to the stars in the same way.
    weightStatistic->EndAnimAction.Add(this, &UpgradeLureWindow::ShowChanceStat);
    SetActive(weightStatistic, true);
    weightStatistic->Show();
}

void UpgradeLureWindow::ShowChanceStat() {
    chanceStatistic->EndAnimAction.Add(this, [this] { ShowStars(); });
    SetActive(chanceStatistic, true);
    chanceStatistic->Show();
}

void UpgradeLureWindow::ShowStars() const {
    tapToSpeedText->SetActive(false);
    animator->SetTrigger("ShowBottomStarsText");
    bottomStarsPanel->ShowAllStars(false);
}

void UpgradeLureWindow::ShowXpStat() {
    // Both the animation and a tap may ask for this stage; the flag lets the trigger be set once.
    if (!std::exchange(showingXP, true)) animator->SetTrigger("ShowXp");
}

void UpgradeLureWindow::AnimateExptText() const {
    animatedExpText->SetAmount(static_cast<float>(expFromUpgrade));
    animatedExpText->StartAnimation(experienceCountSeconds);
}

void UpgradeLureWindow::AnimateExpParticles() {
    const Vec3 start = expParticles->Position();
    const Vec3 target = ProfileBar()->xpIcon->Position();
    // Takes a separate share of the way on each axis, which bends the path. From (0, 0) to (100,
    // 200) it passes (60, 20) and (85, 170). The depth stays that of the start until the last
    // point.
    const auto between = [&](float x, float y) { return start + (target - start) * Vec3(x, y, 0); };

    flight = Tween::Sequence()
                 .Append(Tween::Path(expParticles, {between(0.6f, 0.1f), between(0.85f, 0.85f), target}, flightSeconds))
                 .OnComplete({this, &UpgradeLureWindow::OnExperienceArrived});
    for (const Ref<ParticleSystem>& system : expParticles->GetComponentsInChildren<ParticleSystem>()) {
        system->Play();
        // Inserted at 0.85 seconds, so the shrinking runs beside the path and ends with it at 1
        // second.
        flight.Insert(flightSeconds - shrinkSeconds, Tween::Scale(&system->Host(), shrunkScale, shrinkSeconds));
    }
}

void UpgradeLureWindow::OnExperienceArrived() {
    for (const Ref<ParticleSystem>& system : expParticles->GetComponentsInChildren<ParticleSystem>()) system->Stop();
    ResumeExperience();
    ShowClaimButton();
}

void UpgradeLureWindow::ShowClaimButton() const {
    // The bar's buttons were switched off by `Upgrade`; they come back only if no reward popup or
    // duel keeps the bar inactive.
    if (!HasFlag(TopBarVisibility(), TopBarVisibility::INACTIVE)) ProfileBar()->ButtonsInteractable(true);
    animator->SetTrigger("ShowClaim");
}

}  // namespace vantel
