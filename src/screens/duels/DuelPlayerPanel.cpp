/*
 * Shows one side's scores in a running duel and keeps them current by listening to the state of
 * both sides. The panel hands each animal's row a pair of scores, its own side's and the other's,
 * and compares the totals itself. Listeners are added only once both states are stored, since a
 * refresh reads both.
 */
#include "screens/duels/DuelPlayerPanel.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "meta/player/PlayerPublicInfoModel.h"
#include "screens/profile/PlayerInfo.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

constexpr float countSeconds = 0.5f;

void CountTo(AnimatedAmountDisplayer& display, int points) {
    const auto target = static_cast<float>(points);
    // A refresh also runs when only the other side's score has moved, and that must not start this
    // count again.
    if (display.Amount() == target) return;
    display.SetAmount(target);
    display.StartAnimation(countSeconds);
}

// Both keep their side of the duel alive.
AnimalDuelScore::Score PickedScore(const std::shared_ptr<DuelParticipantState>& side) {
    // The pointer leads to the field but shares ownership of the whole side, so no separate copy
    // of the score is made.
    return {side, &side->pickedAnimalScore};
}

AnimalDuelScore::Score OtherScore(const std::shared_ptr<DuelParticipantState>& side) {
    return {side, &side->otherAnimalScore};
}

}  // namespace

void AnimalDuelScore::Setup(const std::shared_ptr<AnimalModel>& animalModel, Score own, Score other) {
    Host().SetActive(animalModel != nullptr);
    // Without an animal nothing is stored or listened to, so Refresh never meets the empty scores.
    if (!animalModel) return;
    icon->SetEntry(animalModel->IconSmall());
    animalName->SetId(animalModel->Name());
    playerScore = std::move(own);
    otherPlayerScore = std::move(other);
    playerScore->onValueChanged.Add(this, &AnimalDuelScore::Refresh);
    // The other side's score can change this one's colour even while its number stays the same.
    otherPlayerScore->onValueChanged.Add(this, &AnimalDuelScore::Refresh);
    Refresh();
}

void AnimalDuelScore::Refresh() {
    const int own = playerScore->Value();
    const int other = otherPlayerScore->Value();
    CountTo(*score, own);
    score->SetTextColor(own > other ? winColor : own < other ? loseColor : drawColor);
}

void DuelPlayerPanel::Setup(std::shared_ptr<DuelParticipantState> own, std::shared_ptr<DuelParticipantState> other) {
    playerInfo->SetInfo(std::make_shared<PlayerPublicInfoModel>(own->playerInfo.Value()));
    firstAnimal->Setup(own->pickedPrey.Value(), PickedScore(own), OtherScore(other));
    // This row is the other side's pick, so the roles cross: what is the "other" animal for this
    // player is the picked one for the opponent.
    secondAnimal->Setup(other->pickedPrey.Value(), OtherScore(own), PickedScore(other));
    playerState = std::move(own);
    otherPlayerState = std::move(other);
    playerState->onValueChanged.Add(this, &DuelPlayerPanel::Refresh);
    otherPlayerState->onValueChanged.Add(this, &DuelPlayerPanel::Refresh);
    Refresh();
}

void DuelPlayerPanel::Refresh() {
    const int total = playerState->TotalScore();
    const int otherTotal = otherPlayerState->TotalScore();
    CountTo(*score, total);
    animator->SetBool("Winning", total > otherTotal);
    // On equal totals both flags are false.
    animator->SetBool("Losing", total < otherTotal);
}

}  // namespace vantel
