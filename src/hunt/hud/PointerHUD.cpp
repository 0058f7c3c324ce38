/*
 * Draws the pointer's bar from one number, the position. Setup centres the combo zone and
 * subscribes to position updates, and each update moves the pointer, blends its colour and sets
 * both ends' warnings. Derived displays decide when to colour the zone.
 */
#include "hunt/hud/PointerHUD.h"

#include "hunt/HuntEvents.h"
#include "meta/Common.h"

namespace vantel {
namespace {

// Shares of the bar.
constexpr float fullMiddleThreshold = 0.05f;
constexpr float fullFailThreshold = 0.05f;
/// A hair under a fifth, which 1 - 0.8 falls short of in floats.
constexpr float borderWarningThreshold = 0.19999f;

}  // namespace

void PointerHUD::Setup() {
    AGameHUD::Setup();
    // The method is virtual, so updates reach a derived display's override.
    MinigameEvents::onPointerUpdate.Add(this, &PointerHUD::SetPointerPosition);
    // A size of 0.2 spans 0.4 to 0.6.
    const float halfZone = meta::Content().minigame.comboZoneSize / 2;
    comboZone->SetAnchors({0.5f - halfZone, comboZone->AnchorMin().y}, {0.5f + halfZone, comboZone->AnchorMax().y});
}

void PointerHUD::ShowStartHuntUI(const AnimalModel* animal) {
    AGameHUD::ShowStartHuntUI(animal);
    slider->SetValue(0);
}

void PointerHUD::OnMinigameActivation() {
    AGameHUD::OnMinigameActivation();
    startHelperAnimator->SetTrigger("Started");
}

// The comparison is strict, so neither 0.2 nor its mirror 0.8 warns.
bool PointerHUD::IsNearLeftEnd(float position) {
    return position < borderWarningThreshold;
}

void PointerHUD::SetPointerPosition(float position) {
    pointer->SetAnchors({position, pointer->AnchorMin().y}, {position, pointer->AnchorMax().y});
    // The bounds run downwards, so nearer the middle gives more: position 0.25 is 0.25 off centre,
    // halfway between 0.45 and 0.05, and yields 0.5.
    const float centred = InverseLerp(0.5f - fullFailThreshold, fullMiddleThreshold, std::abs(position - 0.5f));
    SetColors(pointerIcons, Lerp(failPointerColor, middlePointerColor, centred));
    for (const Ref<Animator>& warning : leftWarningAnimators) warning->SetBool("Danger", IsNearLeftEnd(position));
    for (const Ref<Animator>& warning : rightWarningAnimators) warning->SetBool("Danger", IsNearRightEnd(position));
}

void PointerHUD::ColorComboZone(bool isInside) const {
    SetColors(comboZoneImages, isInside ? insideComboZoneColor : outsideComboZoneColor);
}

}  // namespace vantel
