/*
 * Shows one trait with its value bar and plays its rerolls. A click asks the equipment manager for
 * a reroll; the rolls it answers with are kept in a list and shown one at a time, each counting up
 * and then ending as a success or a failure. While animating is set, model changes are not drawn
 * and both buttons are disabled. StopRolling ends a running show and raises sequenceNumber, by
 * which a late answer to an older request is recognized and dropped.
 */
#include "screens/weapons/WeaponTraitRollElement.h"

#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioComponent.h"
#include "core/audio/ButtonAudioComponent.h"
#include "core/util/CanvasExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "meta/equipment/EquipmentManager.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/GraphicSwaps.h"

namespace vantel {
namespace {

constexpr float barAtMinimum = 0.08f;
constexpr float barBelowMaximum = 0.95f;
constexpr float barSeconds = 0.3f;

/// How long a roll counts up, in seconds. Whole numbers take `perUnit` for each step, up to `longest`.
struct RollPace {
    float longest;
    float perUnit;
};
constexpr RollPace singlePace{1.5f, 0.25f};
constexpr RollPace bulkPace{0.25f, 0.1f};
constexpr float shortestRollSeconds = 0.05f;

}  // namespace

// Keeps a visible stub at the minimum and a gap below the maximum: between 10 and 20, a value of
// 10 gives 0.08, 15 gives 0.515 and 20 gives 1. Equal limits return 1 first, which avoids a
// division by zero.
float WeaponTraitRollElement::BarPosition(float value, float least, float greatest) {
    if (value >= greatest || least == greatest) return 1;
    return std::lerp(barAtMinimum, barBelowMaximum, Clamp01((value - least) / (greatest - least)));
}

void WeaponTraitRollElement::OnCreate() {
    singleRerollButton->SetOnClick(this, [this] { Reroll(false); });
    multiRerollButton->SetOnClick(this, [this] { Reroll(true); });
}

void WeaponTraitRollElement::Setup(std::shared_ptr<WeaponTraitState> trait) {
    // Only a different trait cuts off a running roll. This must come before the base Setup,
    // because OnModelChanged would skip the new trait while animating is set.
    if (trait != model) StopRolling();
    UpdatableElement::Setup(std::move(trait));
}

void WeaponTraitRollElement::OnEnable() {
    UpdatableElement::OnEnable();
    // OnDisable dropped any roll in progress, so the element returns with the model's value.
    // Before the first Setup there is no model.
    if (model) Reset();
}

void WeaponTraitRollElement::OnDisable() {
    UpdatableElement::OnDisable();
    StopRolling();
}

void WeaponTraitRollElement::OnModelChanged() {
    // The model may already hold the result, and drawing it now would give it away before the
    // count ends.
    if (animating) return;
    image->SetEntry(model->Icon());
    traitLocalizer->TranslateParametrizedText(model->NameId(), *model->contentModel);
    minValue->SetText(model->DisplayMinValue());
    maxValue->SetText(model->DisplayMaxValue());
    currentValue->SetFormat(model->GetFormat());
    tooltipTitle->TranslateParametrizedText(model->TooltipTitleId(), *model->contentModel);
    tooltipDescription->TranslateParametrizedText(model->TooltipDescriptionId(), *model->contentModel);
    Reset();
}

void WeaponTraitRollElement::StopRolling() {
    progressBarSequence.Kill();
    StopAllRoutines();
    if (std::exchange(animating, false)) audio->StopAll();
    // Answers still on their way carry the old number and are ignored by the check in Reroll.
    ++sequenceNumber;
    currentAnimationRolls.clear();
}

void WeaponTraitRollElement::Reset() {
    StopRolling();
    currentAnimationHighestValue = model->currentValue.Value();
    currentValue->SetImmediate(currentAnimationHighestValue);
    SetBar(BarPosition(currentAnimationHighestValue, model->MinValue(), model->MaxValue()));
    SetMaxed();
    animator->SetTrigger("idle");
}

void WeaponTraitRollElement::SetBar(float position) const {
    progressBar->SetAnchorMax({position, progressBar->AnchorMax().y});
}

void WeaponTraitRollElement::SetMaxed() {
    maxed = currentAnimationHighestValue >= model->MaxValue();
    fillBar->SetSprite(maxed ? doneFillBar : undoneFillBar);
    // This method also runs when the bar's tween completes, where enabling the buttons would allow
    // a second reroll during the first.
    if (!animating) SetButtonsInteractable(!maxed);
    ShowPrice(*singleRerollButton, model->RerollCost());
    ShowPrice(*multiRerollButton, model->RerollMultipleCost());
}

void WeaponTraitRollElement::ShowPrice(Button& button, const WeaponTraitState::Price& price) const {
    button.GetComponent<ButtonAudioComponent>()->turnOff = maxed;
    button.GetComponentInChildren<UIColorAdjust>()->SetColor(maxed ? interactableColor : Color::White());
    const Ref<ButtonBase> face = button.GetComponent<ButtonBase>();
    if (price.empty()) return face->TurnOffButton();
    const auto& [currency, amount] = *price.begin();
    face->SetText(Manager::m.spriteManager->GetCurrencySprite(currency, false), static_cast<float>(amount));
}

void WeaponTraitRollElement::SetButtonsInteractable(bool value) const {
    singleRerollButton->SetInteractable(value);
    multiRerollButton->SetInteractable(value);
}

void WeaponTraitRollElement::Reroll(bool bulk) {
    const auto onRolls = [this, sequence = sequenceNumber](const std::vector<double>& rolls) {
        if (sequence == sequenceNumber) OnRollValuesReceived(rolls);
    };
    if (!Manager::m.equipmentManager->TryRerollWeaponTrait(model, bulk, {this, onRolls})) return;
    animating = true;
    SetButtonsInteractable(false);
}

void WeaponTraitRollElement::OnRollValuesReceived(const std::vector<double>& rolls) {
    currentAnimationRolls = rolls;
    nextRollIndex = 0;
    ShowNextRoll();
}

void WeaponTraitRollElement::ShowNextRoll() {
    // Reaching the maximum ends the show early and leaves the remaining rolls unshown. ShowRoll
    // does not call back here, so each further roll needs another call.
    if (nextRollIndex < currentAnimationRolls.size() && !maxed) {
        StartRoutine(ShowRoll(static_cast<float>(currentAnimationRolls[nextRollIndex++])));
        return;
    }
    animating = false;
    // The final value is the server's word, whatever the rolls were.
    if (currentAnimationHighestValue != model->currentValue.Value()) Reset();
    // Needed even without a Reset, as the buttons were disabled when the reroll began.
    SetButtonsInteractable(model->currentValue.Value() < model->MaxValue());
}

// For whole numbers with a minimum of 2, a single roll of 5 takes 0.25 * 3 = 0.75 seconds, and one
// of 10 is cut from 2 to 1.5. A roll at the minimum would take 0, so it gets 0.05.
float WeaponTraitRollElement::SecondsFor(float roll) const {
    const RollPace pace = currentAnimationRolls.size() == 1 ? singlePace : bulkPace;
    if (!model->IsWholeNumber()) return pace.longest;
    return std::clamp(pace.perUnit * (roll - model->MinValue()), shortestRollSeconds, pace.longest);
}

Routine WeaponTraitRollElement::ShowRoll(float roll) {
    const float seconds = SecondsFor(roll);
    currentValue->SetInitialAndTarget(0, roll);
    currentValue->StartAnimation(seconds);
    audio->PlayAudio();
    // Frames, not the wall clock: the count goes by frames, and on a slow machine the wall clock runs ahead of them
    // and would cut the count short.
    const double countedBy = Time::Unscaled() + seconds;
    co_await Until([countedBy] { return Time::Unscaled() >= countedBy; });
    audio->StopAudio();

    // Strictly greater, so a roll that only equals the best so far plays as failed.
    if (roll > currentAnimationHighestValue) {
        currentAnimationHighestValue = roll;
        currentValueUp->SetText(model->FormatValue(roll));
        const auto filled = [this] { return progressBar->AnchorMax().x; };
        const auto fill = [this](float position) { SetBar(position); };
        const float goal = BarPosition(roll, model->MinValue(), model->MaxValue());
        // SetMaxed waits for the tween, so the bar's sprite and the prices change when the bar has
        // reached its goal.
        progressBarSequence =
            Tween::To(this, filled, fill, goal, barSeconds).OnComplete({this, &WeaponTraitRollElement::SetMaxed});
        animator->SetTrigger("rollSuccess");
    } else {
        // Drawn when the result's animation hides the counter.
        currentValue->SetAmount(currentAnimationHighestValue);
        currentValueDown->SetText(model->FormatValue(roll));
        animator->SetTrigger("rollFailed");
    }
}

}  // namespace vantel
