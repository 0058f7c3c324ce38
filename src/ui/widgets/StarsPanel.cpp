/*
 * Shows a rating as a row of stars and plays their animations. `SetStars` gives each star its
 * state, and the show methods later choose animator triggers from those states, so it has to run
 * first. The one-by-one show goes by position alone and adds sounds when there is an audio
 * component.
 */
#include "ui/widgets/StarsPanel.h"

#include "core/audio/AudioComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"

namespace vantel {

namespace {
constexpr int appearingClip = 0;
constexpr int finishedClip = 1;
constexpr float longestShowSeconds = 1;
}  // namespace

void LevelStarElement::SetState(StarState state) {
    starState = state;
    // The sprites stand in the order of the enum's members; a new state needs its sprite at the
    // same place.
    const auto sprite = std::array{starHidden, starVisible, starLast, starUpgrade}.at(static_cast<size_t>(state));
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

void LevelStarElement::SetUpgradeBackStar() {
    backStar->SetSprite(starVisible);
}

void LevelStarElement::TurnOffStar() {
    if (parent) parent->SetActive(false);
}

void StarsPanel::SetStars(int active, int bonusStars) {
    if (!showLastStar && !stars.empty()) stars.back()->TurnOffStar();
    for (int i = 0; i < std::ssize(stars); ++i) {
        LevelStarElement& star = *stars[i];
        const bool isLast = i == std::ssize(stars) - 1;
        // With five stars, `active` 2 and `bonusStars` 1, stars 0 and 1 are visible, 2 is an
        // upgrade, 3 and 4 are hidden, and 4 is also switched off as the last.
        if (i < active) {
            star.Host().SetActive(true);
            star.SetState(isLast ? StarState::LAST : StarState::VISIBLE);
        } else if (i - static_cast<int64_t>(active) < bonusStars) {
            star.Host().SetActive(true);
            star.SetState(StarState::UPGRADE);
        } else {
            star.SetState(StarState::HIDDEN);
            if (isLast) star.Host().SetActive(false);
        }
    }
}

void StarsPanel::ShowAllStars(bool immediate) {
    for (const Ref<LevelStarElement>& star : stars) {
        const StarState state = star->State();
        if (state == StarState::HIDDEN || state == StarState::UPGRADE) star->animator->SetTrigger("ShowHide");
        // An upgrade star gets this on top of "ShowHide"; a `LAST` star gets no trigger at all.
        if (state == StarState::UPGRADE) star->animator->SetTrigger("ShowGreen");
        if (state == StarState::VISIBLE) star->animator->SetTrigger("ShowActive");
        // Moves the animator ahead by this time at once, instead of letting the animation play.
        if (immediate) star->animator->Update(longestShowSeconds);
    }
}

Routine StarsPanel::ShowStarsOneByOne(int count, float delay) {
    // Whoever started this may outlive the panel.
    const Ref<StarsPanel> panel = this;
    if (audioComponent) audioComponent->PlayAudio(appearingClip);
    for (int i = 0; i < count && i < std::ssize(stars); ++i) {
        stars[i]->animator->SetTrigger("ShowRotate");
        co_await Seconds(delay);
        // The members may be gone after the wait, so this check must come before the next use of
        // `stars`.
        if (!panel) co_return;
    }
    if (!audioComponent) co_return;
    // The delay also follows the last star, so the first sound lasts until then.
    audioComponent->StopAudio(appearingClip);
    audioComponent->PlayAudio(finishedClip);
}

void StarsPanel::ShowGreenStar() {
    const auto star = std::ranges::find_if(stars, [](const auto& each) { return each->State() == StarState::UPGRADE; });
    if (star != stars.end()) (*star)->animator->SetTrigger("ShowGreen");
}

}  // namespace vantel
