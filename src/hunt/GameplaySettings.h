#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/math/Curve.h"

namespace vantel {

/// One of the bullet's flights, and how likely it is to be shown.
struct BulletCamBinding {
    std::string triggerName;
    float probability = 0;
    /// After the hit, the weapon is lowered on the location camera before the summary comes.
    bool showHideWeaponAnimation = false;
    /// The flight keeps the scope's widest field of view, and the scope's muzzle flash plays.
    bool showScope = false;

    VANTEL_RECORD(BulletCamBinding, triggerName, probability, showHideWeaponAnimation, showScope);
};

/// How the scope trembles, by the minigame's fill or pointer.
struct ScopeShakeParams {
    bool isEnabled = false;
    Curve dampingCurve;
    Curve shakeSpeedCurve;
    Curve shakeStrengthCurve;
    /// How far the scope stands off the eye, in metres.
    Curve scopeZoomCurve;

    VANTEL_RECORD(ScopeShakeParams, isEnabled, dampingCurve, shakeSpeedCurve, shakeStrengthCurve, scopeZoomCurve);
};

/// The pace and the size of the scope's drift.
struct PerlinScopeShakeParams {
    float perlinRes = 1;
    float maxPower = 1;

    VANTEL_RECORD(PerlinScopeShakeParams, perlinRes, maxPower);
};

/// The tuning of one flow, and the base of the minigames' settings. Angles are in degrees and times in seconds.
struct GameplaySettings {
    GameplaySettings() = default;
    GameplaySettings(const GameplaySettings&) = default;
    GameplaySettings& operator=(const GameplaySettings&) = default;
    virtual ~GameplaySettings() = default;

    /// The root element of the file names the class: this one, or a minigame's.
    static std::shared_ptr<GameplaySettings> LoadAsset(const std::string& name);

    float motionBlurDelay = 0.75f;
    float failScreenDuration = 2.5f;
    float motionBlurEndDelay = 0.44f;
    float motionBlurDisableTime = 0.3f;
    float bulletCamTimeScale = 0.1f;
    Curve endBulletCamTimescale;
    bool smoothFovOpening = true;
    float scopeFieldOfView = 0;
    float scopeFieldOfViewTablet = 21.7f;
    float comboScopeFieldOfView = 0;
    float scopeMaxFieldOfView = 0;
    float comboScopeMaxFieldOfView = 0;
    /// From the minigame's fill to the blend between the scope's field of view (0) and its "max" one (1).
    Curve scopeFovCurve;
    Curve weaponShakeScaleWithPointer;
    float weaponShakeScaleInertia = 0;
    ScopeShakeParams scopeShakeParams;
    Curve weaponShakerDampingCurve;
    bool weaponShakerEnabled = true;
    std::vector<BulletCamBinding> bulletCamBindings;
    float nextAnimalSpawnDelay = 1;
    bool hideWeaponOnTransition = true;
    float transitionToAnimalStartAimingPercentage = 0;
    /// From seconds to the share of the turn.
    Curve transitionToAnimalCurve;
    float transitionToNextAnimalStartAimingPercentage = 0;
    Curve transitionToNextAnimalCurve;
    /// Metres behind the animal.
    float dustParticlesOffset = 0;
    float showSummaryWindowDelay = 0;
    Vec2 failCameraAngularOffsetRange{0};

    VANTEL_RECORD(GameplaySettings, motionBlurDelay, failScreenDuration, motionBlurEndDelay, motionBlurDisableTime,
                  bulletCamTimeScale, endBulletCamTimescale, smoothFovOpening, scopeFieldOfView, scopeFieldOfViewTablet,
                  comboScopeFieldOfView, scopeMaxFieldOfView, comboScopeMaxFieldOfView, scopeFovCurve,
                  weaponShakeScaleWithPointer, weaponShakeScaleInertia, scopeShakeParams, weaponShakerDampingCurve,
                  weaponShakerEnabled, bulletCamBindings, nextAnimalSpawnDelay, hideWeaponOnTransition,
                  transitionToAnimalStartAimingPercentage, transitionToAnimalCurve,
                  transitionToNextAnimalStartAimingPercentage, transitionToNextAnimalCurve, dustParticlesOffset,
                  showSummaryWindowDelay, failCameraAngularOffsetRange);
};

}  // namespace vantel
