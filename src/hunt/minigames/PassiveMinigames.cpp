/*
 * Both minigames enable themselves, announce their activation at once and then end with success
 * from their own frame update, without waiting for a start press.
 */
#include "hunt/minigames/PassiveMinigames.h"

#include "hunt/flows/AGameplayFlow.h"

namespace vantel {
namespace {

constexpr float testDamagePerSecond = 2;

}  // namespace

void AutoHuntMinigame::StartMinigame(Ref<AGameHUD> /*hud*/, Ref<Animal> /*prey*/) {
    SetEnabled(true);
    onMinigameActivation();
}

void AutoHuntMinigame::OnFrame() {
    SetZoom(0);
    FireOnMinigameFinished(true);
}

void TestMinigame::StartMinigame(Ref<AGameHUD> /*hud*/, Ref<Animal> prey) {
    animal = prey;
    SetEnabled(true);
    SetFillProgress(0);
    onMinigameActivation();
}

// The fill grows with game time, or jumps to full with the fill key. Success needs a fill of
// exactly 1, so it relies on the sum stopping there.
void TestMinigame::OnFrame() {
    if (IsFillKeyPressed()) SetFillProgress(1);
    SetFillProgress(FillProgress() + ShareOfHitPoints(testDamagePerSecond * Time::Delta(), Flow().GetMaxHp(animal)));
    SetZoom(FillProgress());
    if (FillProgress() == 1) FireOnMinigameFinished(true);
}

}  // namespace vantel
