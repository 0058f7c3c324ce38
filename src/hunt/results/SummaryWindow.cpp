/*
 * Turns the server's reply into figures, texts and badges, then plays them in stages. `Setup`
 * prepares everything, and the window's animation later starts the points and stars, then the
 * weight and coins. The badges follow the stars as a chain, in which the event of one calls up the
 * next. A tap stops the routines and puts stars, badges and figures in their final state. The
 * continue button leaves the window before it ends the hunt.
 */
#include "hunt/results/SummaryWindow.h"

#include "core/audio/AudioComponent.h"
#include "core/util/ExtensionMethods.h"
#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/hud/GameHUDCommon.h"
#include "hunt/minigames/AMinigame.h"
#include "meta/Common.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/BackpackModel.h"

namespace vantel {
namespace {

void HideAll(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(false);
}

// The ids are picked by the enum's value, so their order has to follow `OrganHitType`. A value
// past the last one throws instead of reading beyond the array.
std::string ShotTextId(OrganHitType organ) {
    constexpr std::array ids{"hunt_summary_shot_head", "hunt_summary_shot_lungs", "hunt_summary_shot_heart",
                             "hunt_summary_shot_body"};
    return ids.at(static_cast<size_t>(organ));
}

}  // namespace

void SummaryWindow::Setup(const MinigameResultSubmitReply& minigameResult) {
    tapToSpeedButton->SetOnClick(this, &SummaryWindow::Skip);
    continueButton->SetOnClick(this, &SummaryWindow::OnContinueButton);

    const HuntScore& score = minigameResult.result();
    // On a panel of three stars a score of 5 becomes 3, and -1 becomes 0. The clamped number also
    // sets how long the figures count, through `CountingSeconds`.
    stars = Clamp(score.stars(), 0, static_cast<int>(starsPanel->stars.size()));
    starsPanel->SetStars(stars);
    weightDisplayer->SetInitialAndTarget(0, static_cast<float>(score.weight()));
    pointsDisplayer->SetInitialAndTarget(0, static_cast<float>(score.score()));
    SetShot();
    sizeCaption->SetActive(!Manager::m.huntingManager->IsIntroGameplay());
    SetSoft(minigameResult);
    SetBadges(minigameResult);
    // Coins and badges are set up before this test because they come from the reply itself, not
    // from its score.
    if (minigameResult.has_result()) return SetAnimal(score.animal_id());

    Log::Error("The hunt's result has no score");
    HideAll(scoreParts);
    HideAll(animalParts);
}

// An animal that the content lacks hides only its own parts of the window. The comparison with the
// hunted animal does no more than log: the reply's id decides what is shown.
void SummaryWindow::SetAnimal(const std::string& animalId) const {
    const auto animal = AnimalModel::GetModel(animalId);
    if (!animal) {
        Log::Error("The hunt's result names the unknown animal {}", animalId);
        return HideAll(animalParts);
    }
    ShowNameAndRarity(*animal, *animalName, *animalRarity);
    animalPicture->SetEntry(animal->FullIcon());
    const Ref<Animal> hunted = Manager::m.huntingManager->Gameplay()->HuntedAnimal();
    if (hunted && hunted->Id() != animalId) Log::Error("Wrong animal model");
}

// A shot that hit goes before a hold, and with neither the caption is hidden. A hold of 0.85 is
// passed to the text as 85.
void SummaryWindow::SetShot() const {
    const auto& shot = AMinigame::LastShot();
    const auto hold = AMinigame::LastHold();
    SetActive(shotCaption, (shot && shot->hit) || hold);
    if (shot && shot->hit) return shotCaption->SetId(ShotTextId(shot->type));
    if (hold) shotCaption->SetText("hunt_summary_hold", RoundToInt(*hold * 100));
}

// Adds up the owned traits of this type over all weapon states, not just those of the weapon in
// hand. The fraction is dropped once, at the end, so two traits worth 0.5 give one more hunt.
int SummaryWindow::GetHuntBonusLimitFromWeapon() {
    float bonus = 0;
    for (const auto& [id, weapon] : Manager::m.equipmentManager->WeaponStates()) {
        for (const auto& trait : weapon->weaponTraits) {
            if (trait->IsOwned() && trait->Type() == WeaponTraitType::INCREASED_REWARDED_HUNTS)
                bonus += trait->currentValue.Value();
        }
    }
    return TruncateToInt(bonus);
}

void SummaryWindow::SetSoft(const MinigameResultSubmitReply& reply) const {
    const int limit = meta::Content().progress.rewardedHuntsLimit + GetHuntBonusLimitFromWeapon();
    // With a limit of 10, a count of 9 still earns coins, while a count of 10 shows the text for
    // the maximum instead.
    const bool isRewarded = reply.rewarded_hunts() < limit;
    // The backpack is credited here and not when the count ends, so skipping the animation loses
    // nothing. A second `Setup` with the same reply would credit it again.
    if (isRewarded && reply.sc_reward() > 0) meta::Backpack().currenciesModel->Add(SC, reply.sc_reward());
    coinsDisplayer->SetInitialAndTarget(0, static_cast<float>(reply.sc_reward()));
    SetActive(coinsDisplayer, isRewarded);
    SetActive(coinsRewardMax, !isRewarded);

    // With 3 of 10 hunts the bar ends at 0.3. Once the limit is reached the bar is full without a
    // division, which also covers a limit of 0.
    const float share =
        isRewarded ? InverseLerp(0, static_cast<float>(limit), static_cast<float>(reply.rewarded_hunts())) : 1;
    coinsProgressFill->Rectangle().SetAnchorMax({share, 1});
    softTooltip->SetupTooltip(
        GenericTooltipInfo{"minigame_summary_tooltip_sc_label", "minigame_summary_tooltip_sc_description"},
        reply.rewarded_hunts(), limit, reply.seconds_till_rewarded_hunts_reset());
}

void SummaryWindow::SetBadges(const MinigameResultSubmitReply& reply) {
    const SettingsContentModel& settings = meta::Content().settings;
    if (!settings.badgesEnabled || reply.badges().empty()) return badgeParent->SetActive(false);

    std::vector<std::pair<BadgeType, const SettingsContentModel::BadgeInfo*>> badges;
    for (const int type : reply.badges()) {
        // The reply's plain number is read as two enums, the content's to look the badge up and
        // the message's to name it, so both have to keep the same numbering.
        if (const auto* info = settings.badges.Find(static_cast<SettingsContentModel::BadgeType>(type))) {
            badges.emplace_back(static_cast<BadgeType>(type), info);
        } else {
            Log::Error("The content has no badge {}", type);
        }
    }
    // Highest priority first, with the reply's order kept among equals. The cut comes after the
    // sort: priorities 1, 3 and 3 with room for two lose the first badge.
    std::ranges::stable_sort(badges, std::greater(), [](const auto& badge) { return badge.second->priority; });
    for (const auto& [type, info] : badges) {
        if (std::ssize(summaryBadges) >= settings.numberOfDisplayedBadges) break;
        summaryBadges.push_back(TemplateManager::CreateFromTemplate<SummaryBadge>(badgeParent));
        summaryBadges.back()->Setup(type, info->asset);
    }
}

void SummaryWindow::AnimatePointsAndStars() {
    pointsDisplayer->StartAnimation(CountingSeconds());
    StartRoutine(ShowStarsAndContinue());
}

// The badges start only after the last star. They are not awaited, so the trigger is set while the
// first of them is still on its way.
Routine SummaryWindow::ShowStarsAndContinue() {
    co_await starsPanel->ShowStarsOneByOne(stars, starAnimationDelay);
    ShowBadges();
    animator->SetTrigger("Continue");
}

// Shows one badge and listens for its event, so each landing calls this again until the index
// reaches the end. The index moves on before the badge is shown, so a repeated call never shows
// the same one twice.
void SummaryWindow::ShowBadges() {
    if (currentBadge >= summaryBadges.size()) return;
    SummaryBadge& badge = *summaryBadges[currentBadge++];
    badge.triggerNextBadge.Add(this, &SummaryWindow::ShowBadges);
    badge.Show();
}

void SummaryWindow::AnimateWeightAndCoins() {
    weightDisplayer->StartAnimation(CountingSeconds());
    coinsDisplayer->StartAnimation(CountingSeconds());
    // By the clock, because a weight that is left out never ends its count.
    DelayedAction(*this, {this, &SummaryWindow::ShowClaimButton}, CountingSeconds());
}

void SummaryWindow::Skip() {
    // Comes first, so that the star routine cannot go on to show badges or set its own trigger
    // after the skip.
    StopAllRoutines();
    starsPanel->GetComponent<AudioComponent>()->StopAll();
    starsPanel->ShowAllStars(true);
    // An event that a skipped badge still raises then finds nothing left to show.
    currentBadge = summaryBadges.size();
    for (const Ref<SummaryBadge>& badge : summaryBadges) badge->Skip();
    for (const auto& displayer : {weightDisplayer, pointsDisplayer, coinsDisplayer})
        displayer->SetImmediateAndSkipAnim();
    animator->SetTrigger("Skip");
    tapToSpeedButton->SetInteractable(false);
}

void SummaryWindow::OnContinueButton() {
    ReturnToMenu();
    EndHunt(false);
}

}  // namespace vantel
