#pragma once

#include "engine/animation/Easing.h"
#include "hunt/GameplaySettings.h"
#include "hunt/hud/GameplayRing.h"

// The tuning of the minigames, in assets/settings/Gameplay. Times are in real seconds and angles in degrees.
namespace vantel {

/// The ring within which a shot finds the heart. It grows as the scope zooms in.
struct HeartRingSettings : GameplaySettings {
    /// In widths of the ring's image.
    float HeartDistance(float zoom) const { return goalHeartRingSetup.DistanceAt(zoomToHeartSize.Evaluate(zoom)); }
    float HeartWidth(float zoom) const { return goalHeartRingSetup.WidthAt(zoomToHeartSize.Evaluate(zoom)); }

    GameplayRingConfig goalRingSetup;
    GameplayRingConfig goalRingFillSetup;
    GameplayRingConfig goalHeartRingSetup;
    Curve zoomToHeartSize;

    VANTEL_FIELDS(HeartRingSettings, GameplaySettings, goalRingSetup, goalRingFillSetup, goalHeartRingSetup,
                  zoomToHeartSize);
};

struct ShakeGameplaySettings : HeartRingSettings {
    float aggressionTimescale = 1;
    /// How quickly the shown fill follows the earned one.
    float stageZoomInSpeed = 2;
    GameplayRingConfig goalBlinkerRingSetup;
    GameplayRingConfig goalRingFillBgSetup;
    GameplayRingConfig failRingSetup;
    PerlinScopeShakeParams scopeShakeAlternativesParams;
    /// From the ring's distance to the share of `comboFovAddition` that is added to the zoom.
    Curve ringToFovAdditionCurve;
    /// The pulls of the animal and of the stick in the follow minigame.
    float fishPower = 1;
    float playerPower = 1;
    /// The whole drift, for a common and for a legendary prey.
    float bothPowersMultiplierMin = 0.75f;
    float bothPowersMultiplierMax = 1.2f;
    /// From the stick's deflection to its strength.
    Curve inputEasing;
    float comboFovAddition = 2;
    float comboEffectsFadeDuration = 0.5f;
    Curve weaponShakeProgressMultiplier;
    /// The drift at which losing starts.
    float vignettingAtDistance = 0.8f;
    Curve crosshairColoringEasing;
    /// Starts at 1 and stays above 0.
    Curve progressToTimeScale;
    float secondsToFail = 1;
    Curve vignettingEasing;
    float shootHeartSizeMin = 0.008f;
    float shootHeartSizeMax = 0.015f;
    float timeToShoot = 5;
    float bumpUpHeartDuration = 2;
    /// Once the heart has grown, how long the seconds to shoot wait at most for the player's next press.
    float secondsToWaitForPress = 10;
    /// In the display's ring distances.
    float animalDistanceFromCenterToShowArrow = 2;
    float animalDistanceFromCenterToShowInsideArrow = 2;
    // A settings file may give these, but the rings that are drawn now do not read them.
    float ringSizeMin = 0.01f;
    float ringSizeMax = 0.5f;
    float followPower = 1;
    EaseType comboEffectsFadeEase = EaseType::Lerp;
    float failRingDistance = 0.45f;
    float shootButtonBumpEverySeconds = 3;
    float currentComboLabelYOffset = 0;

    float PercentageToShaderDistance(float percentage) const { return Lerp(ringSizeMin, ringSizeMax, percentage) / 2; }

    VANTEL_FIELDS(ShakeGameplaySettings, HeartRingSettings, aggressionTimescale, stageZoomInSpeed, goalBlinkerRingSetup,
                  goalRingFillBgSetup, failRingSetup, scopeShakeAlternativesParams, ringToFovAdditionCurve, fishPower,
                  playerPower, bothPowersMultiplierMin, bothPowersMultiplierMax, inputEasing, comboFovAddition,
                  comboEffectsFadeDuration, weaponShakeProgressMultiplier, vignettingAtDistance,
                  crosshairColoringEasing, progressToTimeScale, secondsToFail, vignettingEasing, shootHeartSizeMin,
                  shootHeartSizeMax, timeToShoot, bumpUpHeartDuration, secondsToWaitForPress,
                  animalDistanceFromCenterToShowArrow, animalDistanceFromCenterToShowInsideArrow, ringSizeMin,
                  ringSizeMax, followPower, comboEffectsFadeEase, failRingDistance, shootButtonBumpEverySeconds,
                  currentComboLabelYOffset);
};

struct FollowGameplaySettings : ShakeGameplaySettings {
    float maxRotDistanceFromAnimal = 100;
    /// The weights of the stick and of the animal, by the progress.
    Curve distanceToPlayerPower;
    Curve distanceToAnimalPower;
    /// How strongly the view is drawn after the animal.
    float additionalFollowPower = 0.1f;
    /// The ring distance at which the zoom is undone.
    float zoomOutDistance = 8;
    // Not read.
    float slowDownIfAimingWrongDirectionPower = 1;
    float additionalFollowPowerIntro = 1;

    VANTEL_FIELDS(FollowGameplaySettings, ShakeGameplaySettings, maxRotDistanceFromAnimal, distanceToPlayerPower,
                  distanceToAnimalPower, additionalFollowPower, zoomOutDistance, slowDownIfAimingWrongDirectionPower,
                  additionalFollowPowerIntro);
};

/// The pendulum at one end of the range of difficulty. Each pair is for the first stage and the last.
struct DifficultyToRingConfig {
    Vec2 speedMinMax{0};
    Vec2 perfectRangeMinMax{0};
    Curve tappedRingSizeToZoomPower;

    VANTEL_RECORD(DifficultyToRingConfig, speedMinMax, perfectRangeMinMax, tappedRingSizeToZoomPower);
};

struct TapZoomGameplaySettings : HeartRingSettings {
    GameplayRingConfig playerRingSetup;
    DifficultyToRingConfig easiestRingsConfig;
    DifficultyToRingConfig hardestRingsConfig;
    /// The ring size below which the tutorial slows time, and the time scale on the way in.
    float tutorialTapRange = 0.1f;
    Curve tutorialTapRangeEase{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    Curve pendulumEffectsEasing;
    float progressChangeSpeed = 2;
    /// It ends when a stage's transition does.
    Curve nextStageRingSmoothCurve;
    float ringToFovFactor = 0.1f;
    Curve ringToFovAdditionCurve;
    PerlinScopeShakeParams scopeShakeAlternativesParams;
    Curve ringToWeaponShakeCurve;
    float weaponShakeFrequency = 0;
    float weaponShakeRotateSpeed = 0;
    float weaponShakeBasePower = 0.4f;
    /// What is left of the sway in the shooting stage.
    float shootShakeMultiplier = 0.65f;
    /// Not read.
    Curve ringSizeToZoomTapCurve;

    VANTEL_FIELDS(TapZoomGameplaySettings, HeartRingSettings, playerRingSetup, easiestRingsConfig, hardestRingsConfig,
                  tutorialTapRange, tutorialTapRangeEase, pendulumEffectsEasing, progressChangeSpeed,
                  nextStageRingSmoothCurve, ringToFovFactor, ringToFovAdditionCurve, scopeShakeAlternativesParams,
                  ringToWeaponShakeCurve, weaponShakeFrequency, weaponShakeRotateSpeed, weaponShakeBasePower,
                  shootShakeMultiplier, ringSizeToZoomTapCurve);
};

struct ManualMultiGameplaySettings : HeartRingSettings {
    /// How near the crosshair an animal must be for the sonar, and for the zoom.
    float sonarMaxAngle = 5;
    float zoomInMaxAngle = 7;
    /// From the seconds spent on an animal to the zoom.
    Curve zoomCurve;
    float zoomOutTimeDelay = 3;
    /// The turning speed without zoom, and at full zoom.
    float maxInputSensitivity = 0.7f;
    float minInputSensitivity = 0.4f;
    float inputDeadzone = 0.2f;
    /// The sway when zoomed in (min) and before (max).
    float minShakeTimeScale = 0;
    float maxShakeTimeScale = 0;
    float minShakeStrength = 0;
    float maxShakeStrength = 0;
    GameplayRingConfig goalBlinkerRingSetup;
    /// Not read.
    float zoomOutSpeed = 5;

    VANTEL_FIELDS(ManualMultiGameplaySettings, HeartRingSettings, sonarMaxAngle, zoomInMaxAngle, zoomCurve,
                  zoomOutTimeDelay, maxInputSensitivity, minInputSensitivity, inputDeadzone, minShakeTimeScale,
                  maxShakeTimeScale, minShakeStrength, maxShakeStrength, goalBlinkerRingSetup, zoomOutSpeed);
};

}  // namespace vantel
