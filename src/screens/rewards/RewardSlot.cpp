/*
 * Shows one reward as a currency, buff or token card, a lure card or a booster, and plays it
 * through the phases Bound, Entering, Counting, Filling and Ended. Setup binds the reward, Show
 * starts the entrance, EndShowAnim starts the counter, and OnCounted either ends the slot or, for
 * a lure, fills its bar first. A booster ends as soon as it is shown. Checks on the phase make
 * late or repeated calls harmless, and SkipAnimation relies on them to jump ahead from any point.
 * ClaimAction, UpgradeAction and EndAnimAction lead back to the owner.
 */
#include "screens/rewards/RewardSlot.h"

#include "core/assets/SpriteManager.h"
#include "core/audio/AudioComponent.h"
#include "core/settings/SettingsManager.h"
#include "core/util/CanvasExtensions.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/Common.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/BackpackModel.h"
#include "meta/ports/Presenter.h"
#include "meta/world/AnimalModel.h"
#include "screens/album/UpgradeLureWindow.h"
#include "screens/lures/LureCard.h"
#include "screens/shop/ShopCards.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/widgets/Buttons.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr int burstParticles = 50;
constexpr int newLureClip = 0;

}  // namespace

void RewardSlot::Setup(const RewardInfo& info) {
    // Lure() reads the old rewardInfo, so the old lure has to be let go before the new reward is
    // stored.
    if (rewardInfo.type == RewardType::lure) Lure()->onValueChanged.RemoveAll(this);
    rewardInfo = info;
    phase = Phase::Bound;
    newLureAnim = upgradeButtonAnim = skip = false;
    const bool isLure = info.type == RewardType::lure;
    const bool isBooster = info.type == RewardType::booster;
    SetActive(booster, isBooster);
    SetActive(generalCard, !isLure && !isBooster);
    lureCardObject->SetActive(isLure);
    for (const auto& object : {newLureRibbon, upgradeButtonObject, stackImage}) object->SetActive(false);

    switch (info.type) {
        case RewardType::soft: generalCard->FillPredefinedSoft(info.amount); break;
        case RewardType::hard: generalCard->FillPredefinedHard(info.amount); break;
        case RewardType::buff: generalCard->FillPredefinedBuff(info.buffInfo); break;
        case RewardType::weapon_token: generalCard->FillPredefinedToken(info.weaponToken); break;
        case RewardType::booster: booster->Setup(info.boosterImage, true); break;
        case RewardType::lure:
            lureAnimDisplayer->SetImmediate(static_cast<float>(info.amount));
            UpdateLureCard();
            break;
    }
}

std::shared_ptr<LureModel> RewardSlot::Lure() const {
    return LureModel::GetModel(rewardInfo.cardInfo.prey_id());
}

AnimatedAmountDisplayer& RewardSlot::Counter() const {
    // A booster has no counter: it ends in Show without counting, and SkipAnimation leaves it out.
    return rewardInfo.type == RewardType::lure ? *lureAnimDisplayer : *generalCard->animAmountDisplayer;
}

void RewardSlot::UpdateLureCard() {
    // Only ever set here and cleared in Setup. This runs again after the first card has unlocked
    // the lure, and must not forget that the lure was new.
    if (Lure()->IsLureLocked()) newLureAnim = true;
    lureCard->Setup(Lure());
    lureCard->lockedCard->SetActive(false);
    SetCardStack(static_cast<float>(rewardInfo.amount));
    CheckLureIfCanUpgrade();
}

void RewardSlot::SetCardStack(float count) {
    // Only switches the stack on; Setup is what switches it off.
    if (count >= 2) stackImage->SetActive(true);
}

void RewardSlot::Show(bool isFromBooster) {
    // A slot that was skipped before it was shown has left Bound, so a later Show cannot play it a
    // second time.
    if (phase != Phase::Bound) return;
    phase = Phase::Entering;
    if (rewardInfo.type == RewardType::lure) {
        ShowLure(isFromBooster);
    } else if (rewardInfo.type == RewardType::booster) {
        animator->SetTrigger("ShowBooster");
        EndAnim();
    } else {
        animator->SetTrigger(isFromBooster ? "RewardFromBooster" : "RewardThrow");
    }
}

void RewardSlot::ShowLure(bool isFromBooster) {
    lureCard->lockedCard->SetActive(false);
    const Rarity rarity = Lure()->Animal()->Rarity();
    // The sprite and colour tables are looked up by rarity, so a new rarity needs an entry in all
    // four that SetLureGraphics reads. COMMON keeps the graphics the slot has.
    if (rarity != Rarity::COMMON) SetLureGraphics(rarity);
    // The animator parameter is the name of the enum value, so renaming a Rarity value breaks the
    // link to the animation.
    animator->SetBool(EnumName(rarity), true);
    if (!isFromBooster) {
        animator->SetTrigger("RewardThrow");
    } else if (rarity != Rarity::COMMON && Manager::m.settingsManager->CanShowUiAnimations()) {
        animator->SetTrigger("ReversLureShow");
    } else {
        animator->SetTrigger("RewardFromBooster");
    }
    Lure()->onValueChanged.AddOnce(this, &RewardSlot::CheckLureIfCanUpgrade);
}

void RewardSlot::SetLureGraphics(Rarity rarity) {
    const SpriteManager& sprites = *Manager::m.spriteManager;
    reversColor->SetSprite(sprites.reversLureSprite.at(rarity));
    shineRevers->SetSprite(sprites.shineSprite.at(rarity));
    shineLureCard->SetSprite(sprites.shineSprite.at(rarity));
    shineUnderCard->SetSprite(sprites.shineUnderCard.at(rarity));
    cardBlink->SetColor(sprites.rarityColors.at(rarity).WithAlpha(1));
}

void RewardSlot::EndShowAnim() {
    // The entrance may still report its end after a skip; counting again then would restart a
    // finished card.
    if (phase != Phase::Entering) return;
    phase = Phase::Counting;
    const auto amount = static_cast<float>(rewardInfo.amount);
    AnimatedAmountDisplayer& counter = Counter();
    // Subscribed before the counter starts, so that a count of no length cannot end unheard.
    counter.EndAnim.AddOnce(this, &RewardSlot::OnCounted);
    counter.SetInitialAndTarget(0, amount);
    // The time grows with the amount up to a cap: below it, ten cards take ten times as long as
    // one.
    counter.StartAnimation(std::min(MAX_ADD_CARDS_TIME, ADD_ONE_CARD_TIME * amount));
    animator->SetBool("AnimEnd", true);
}

void RewardSlot::FireParticle() {
    particleBurst->Emit(burstParticles);
}

void RewardSlot::SkipAnimation() {
    animator->SetTrigger("Skip");
    animator->SetBool("AnimEnd", true);
    // Stops the loop in FillLureBar, which then sets the final amount itself. That is why a slot
    // already in Filling needs nothing more here.
    skip = true;
    if (phase >= Phase::Filling) return;
    if (rewardInfo.type != RewardType::booster)
        Counter().SetImmediateAndSkipAnim(static_cast<float>(rewardInfo.amount));
    // If the jump of the counter has already led to OnCounted, the phase check there turns this
    // second call away.
    OnCounted();
}

void RewardSlot::OnCounted() {
    if (phase >= Phase::Filling) return;
    if (rewardInfo.type == RewardType::lure) {
        EndSetLure();
    } else {
        EndAnim();
    }
}

void RewardSlot::EndSetLure() {
    // Set first, so that a counter ending late or a skip cannot grant the cards twice.
    phase = Phase::Filling;
    const auto lure = Lure();
    // The first card unlocks the lure, and is used up.
    const bool unlocks = lure->IsLureLocked() && rewardInfo.amount > 0;
    if (unlocks) lure->SetLevel(1);
    // New to the player when the reward was bound: so is every card of it, though the first one has unlocked it.
    if (newLureAnim) {
        audioComponent->PlayAudio(newLureClip);
        newLureRibbon->SetActive(true);
        animator->SetTrigger("NewLure");
    }
    // Five cards for a locked lure raise it to level 1 and add 4 to the bar; for an unlocked one
    // all 5 go to the bar.
    StartRoutine(FillLureBar(lure, rewardInfo.amount - (unlocks ? 1 : 0)));
}

Routine RewardSlot::FillLureBar(std::shared_ptr<LureModel> lure, int cards) {
    // Read once, so two fills of one lure must not overlap. RewardPopup keeps to this by waiting
    // for each slot to end, which happens after the final amount is set.
    const int previous = lure->Amount();
    for (float time = 0; time < ADD_AMOUNT_SPEED && !skip; time += Time::Delta()) {
        // From 10 with 8 cards to add, half of the time gives 14. The cast drops fractions, so the
        // bar moves in whole cards.
        lure->SetAmount(previous + static_cast<int>(static_cast<float>(cards) * time / ADD_AMOUNT_SPEED));
        co_await NextFrame{};
    }
    // The loop stops short of the full time or is cut off by a skip, so the exact total is set
    // here.
    lure->SetAmount(previous + cards);
    UpdateLureCard();
    // The owner may go on to the next card now; the upgrade button below appears without holding
    // it up.
    EndAnim();
    if (!upgradeButtonAnim) co_return;
    upgradeButtonObject->SetActive(true);
    // Only what is active takes the greying.
    CheckLureIfCanUpgrade();
    animator->SetTrigger("UpgradeLure");
}

void RewardSlot::EndAnim() {
    // Set before the callback, so that whatever it starts finds the slot finished.
    phase = Phase::Ended;
    EndAnimAction();
}

void RewardSlot::CheckLureIfCanUpgrade() {
    const auto lure = Lure();
    // FillLureBar reads this to decide whether to bring in the button. This method hides the
    // button but never shows it, so a check before the fill cannot reveal it early.
    upgradeButtonAnim = lure->IsUpgradeAvailable();
    if (!upgradeButtonAnim) return upgradeButtonObject->SetActive(false);

    const bool isAffordable = meta::Backpack().CheckIfHaveCurrency(SC, lure->UpgradePrice());
    buyButton->SetText(Manager::m.spriteManager->softCurrency, static_cast<float>(lure->UpgradePrice()));
    if (isAffordable) {
        upgradeButton->SetOnClick(this, &RewardSlot::UpgradeButtonAction);
    } else {
        // The button still answers when the coins are short: it looks greyed, but a click explains
        // why.
        upgradeButton->SetOnClick(this, [this] { notEnoughMoneyTolltip->SetActive(true); });
    }
    SetInteractableGraphics(upgradeButton->Host(), isAffordable);
}

void RewardSlot::UpgradeButtonAction() {
    const auto window = Manager::m.windowManager->Push<UpgradeLureWindow>();
    window->Setup(Lure(), false);
    window->onUpgradeButton = [slot = Ref(this)](std::shared_ptr<LureModel> lure, bool showGoToShopButton) {
        // The window may outlive the slot. With the slot gone the answer is false, and nothing is
        // claimed or upgraded.
        return slot && slot->TryClaimBeforeUpgrade(std::move(lure), showGoToShopButton);
    };
}

bool RewardSlot::TryClaimBeforeUpgrade(std::shared_ptr<LureModel> lure, bool showGoToShopButton) {
    // Checked before the claim, so a refused upgrade leaves the pack unclaimed. A balance equal to
    // the price is enough.
    if (meta::Backpack().currenciesModel->Balance(SC) < lure->UpgradePrice()) {
        Presenter::Current().ShowNoCurrency(showGoToShopButton, SC);
        return false;
    }
    // The server counts the pack's cards and coins only once it is claimed.
    ClaimAction();
    Manager::m.equipmentManager->UpgradeLure(std::move(lure));
    // Comes after the upgrade, so that the owner checks its lure cards again with the coins
    // already spent.
    UpgradeAction();
    return true;
}

}  // namespace vantel
