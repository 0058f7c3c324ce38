/*
 * Follows two messages about the opponent's hunt and switches between two containers: one while
 * the hunt runs, one for the finished catch. Setup stores the opponent's id and connects the
 * listeners, and messages with another id are ignored. HideCatch takes the catch away after a
 * delay, started at once or, if this component was inactive, from OnEnable.
 */
#include "screens/duels/OpponentStateReporter.h"

#include "core/assets/AssetBundleImage.h"
#include "meta/duels/DuelState.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

constexpr float catchShownSeconds = 5;

}  // namespace

void OpponentStateReporter::Setup(const DuelState& duel) {
    opponentId = duel.opponentState->playerInfo.Value().player_id();
    // The opponent may have set out before this window opened.
    duringHuntContainer->SetActive(duel.isOpponentDuringHunt.Value());
    duelBeginHuntListener = {this, &OpponentStateReporter::OnDuelBeginHunt};
    duelHuntListener = {this, &OpponentStateReporter::OnDuelHunt};
}

void OpponentStateReporter::OnEnable() {
    if (setupHideRoutineOnEnable) StartRoutine(HideCatch());
}

void OpponentStateReporter::OnDuelBeginHunt(const DuelBeginHunt& message) {
    if (message.playerid() != opponentId) return;
    duringHuntContainer->SetActive(true);
    huntFinishedContainer->SetActive(false);
    // Ends a HideCatch still waiting on the previous catch, which could otherwise hide the next
    // one too early.
    StopAllRoutines();
}

void OpponentStateReporter::OnDuelHunt(const DuelHunt& message) {
    if (message.playerid() != opponentId) return;
    duringHuntContainer->SetActive(false);
    const HuntScore& hunt = message.hunt();
    // A failed hunt and an animal without a model both give null: the hunt indicator goes off and
    // no catch is shown.
    const auto animal = message.success() ? AnimalModel::GetModel(hunt.animal_id()) : nullptr;
    if (!animal) return;

    huntFinishedContainer->SetActive(true);
    animalIcon->SetEntry(animal->IconSmall());
    animalName->SetId(animal->Name());
    score->SetAmount(hunt.score());
    const auto used = [&](Buff buff) { return std::ranges::count(hunt.buffs(), buff) > 0; };
    chanceBuff->SetActive(used(Buff::CHANCE));
    weightBuff->SetActive(used(Buff::WEIGHT));
    luckBuff->SetActive(used(Buff::LUCK));
    sonarBuff->SetActive(used(Buff::SONAR));

    if (IsActiveAndEnabled()) {
        StartRoutine(HideCatch());
    } else {
        setupHideRoutineOnEnable = true;
    }
}

Routine OpponentStateReporter::HideCatch() {
    // Cleared before the wait, so that the next OnEnable doesn't time the same catch again.
    setupHideRoutineOnEnable = false;
    co_await Seconds(catchShownSeconds);
    huntFinishedContainer->SetActive(false);
}

}  // namespace vantel
