/*
 * Runs a hunt in two phases, split by the first touch. Before it the view sways within a small
 * reach; after it progress gathers while the animal is in sight, and the pulls of animal, stick
 * and ring add up to the drift. Each late frame tests the head ring, advances the current phase,
 * and only then eases the fill and derives the zoom from it. A shot arrives separately, through
 * the button's callback.
 */
#include "hunt/minigames/FollowMinigame.h"

#include "engine/input/Input.h"
#include "hunt/animals/Animal.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/hud/ShakeHUD.h"
#include "hunt/minigames/MinigameSettings.h"
#include "hunt/weapons/WeaponShakers.h"
#include "ui/widgets/Relays.h"

namespace vantel {
namespace {

/// Both the pace and the reach of the drift before the first touch.
constexpr float introSway = 0.4f;
constexpr float damagePerSecond = 2;

}  // namespace

void FollowMinigame::StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) {
    // The base goes first because it sets the animal and gameHUD that the lines below and the
    // later frames use.
    DriftMinigame::StartMinigame(hud, prey);
    followSettings = Flow().SettingsAs<FollowGameplaySettings>();
    isActivated = false;
    gameHUD->ShowAimingStarted(true);
    gameHUD->gameplayRingGoal.SetActive(false);
    gameHUD->HideInsideDecor();
    gameHUD->SetPrestartHeartIndicatorVisible(true);
    gameHUD->shootButton->SetOnClick(this, &FollowMinigame::ShootClicked);
    gameHUD->gameplayRingBlinkerFollow.SetActive(true);
    gameHUD->gameplayRingBlinkerFollow.SetValue(1);
    gameHUD->prestartBumpAnimationEvents->onAnimationTriggered.AddOnce(this, &FollowMinigame::BlinkHeart);
}

void FollowMinigame::OnLateFrame() {
    if (IsFillKeyPressed()) SetFillProgress(1);
    gameHUD->gameplayRingGoal.SetActive(Input::IsHeld(Key::H));

    // The stat is divided out for the head test: a ring radius of 60 with a stat of 1.5 leaves 40.
    // The radius is read whether or not the ring is switched on above.
    const float headRadius = gameHUD->gameplayRingGoal.CurrentRadius() / AGameHUD::HeartIncreaseStat();
    const bool isInside = glm::length(gameHUD->RecalculateDistanceFromHead()) < headRadius;
    // The exchange stands before the activation test so that the state is tracked during the intro
    // too. The other way round, a stale value could cause a blink on the first active frame. Both
    // entering and leaving blink.
    if (isInside != std::exchange(wasInsideRing, isInside) && isActivated) BlinkHeart();

    if (isActivated) {
        // Losing sight of the animal pauses the progress but takes none away.
        if (!gameHUD->IsAnimalOutOfSight()) {
            const float gain = ShareOfHitPoints(damagePerSecond * Time::UnscaledDelta(), Flow().GetMaxHp(animal));
            targetProgress = std::min(1.0f, targetProgress + gain);
        }
        UpdateFollowSway();
        UpdateShotAdvice();
    } else {
        // The frame of the touch still sways as the intro does; progress and the stick's pull
        // begin with the next one.
        if (gameHUD->IsInputPressed()) Activate();
        UpdateIntroSway();
    }

    // Real time is passed because this call changes the time scale, which would otherwise slow its
    // own easing.
    UpdateProgressLerp(Time::UnscaledDelta());
    // With a fill of 0.8 and the ring at half of zoomOutDistance, the zoom is 0.4. The HUD gets
    // the full 0.8.
    SetZoom(FillProgress() * (1 - Clamp01(gameHUD->GetRingDistanceToCenter() / followSettings->zoomOutDistance)));
    gameHUD->SetZoom(FillProgress());
    // The heart that the hints speak of grows with the zoom, also once the tutorial's beating one has gone.
    gameHUD->RefreshHeart();
    // The heart's ring grows with the zoom that has been earned, not with the one that is shown.
    gameHUD->gameplayRingGoalFill.config.segmentDistanceMinMax.y =
        AGameHUD::HeartIncreaseStat() * followSettings->HeartDistance(targetProgress);
}

void FollowMinigame::Activate() {
    isActivated = true;
    onMinigameActivation();
    gameHUD->StartShooting(true);
    Manager::m.cameraManager->playerPositioner->SetEnabled(false);
    weaponShaker->mode = WeaponShakerLW::Mode::SET;
    if (!IsInTutorial()) gameHUD->SetPrestartHeartIndicatorVisible(false);
}

void FollowMinigame::UpdateIntroSway() {
    const Vec2 pull = animal->aggression.GetAggression2D() * settings->fishPower * introSway;
    SetDrift(ClampLength(currentCameraMovementPosition + pull * Time::UnscaledDelta(), introSway));
}

void FollowMinigame::UpdateFollowSway() {
    const FollowGameplaySettings& follow = *followSettings;
    Vec2 pull =
        animal->aggression.GetAggression2D() * follow.fishPower * follow.distanceToAnimalPower.Evaluate(FillProgress());
    if (gameHUD->IsInputPressed())
        pull += EasedInput() * follow.playerPower * follow.distanceToPlayerPower.Evaluate(FillProgress());
    // This pull is zero with the ring centred, grows with its distance and needs no touch.
    pull += gameHUD->GetRingDirection() * gameHUD->GetRingDistanceToCenter() * follow.additionalFollowPower;
    // Every rarity pulls alike here; a rarer prey takes longer to zoom in on.
    const Vec2 travel = pull * Time::UnscaledDelta() * follow.bothPowersMultiplierMax;
    // The drift continues from where the intro left it, so activation does not reset the view to
    // the middle.
    SetDrift(ClampLength(currentCameraMovementPosition + travel, follow.maxRotDistanceFromAnimal));
}

void FollowMinigame::BlinkHeart() {
    gameHUD->Blink(gameHUD->gameplayRingBlinkerFollow);
}

void FollowMinigame::ShootClicked() {
    const auto shot = Shoot();
    if (!shot) return;
    Manager::m.cameraManager->playerPositioner->ResetAfterFollow();
    // Drops the handler that StartMinigame added. A forgiven shot has returned above and keeps it,
    // since that hunt goes on.
    gameHUD->prestartBumpAnimationEvents->onAnimationTriggered.RemoveAll(this);
    FireOnShot(*shot);
}

}  // namespace vantel
