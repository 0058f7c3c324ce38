#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Vantel.h"
#include "engine/math/Curve.h"

namespace vantel {

/// One of the bullet camera's animations, and how likely it is.
struct BulletCamBinding {
    std::string triggerName;
    float probability = 0;
    /// After the hit the hunter lowers the weapon before the summary comes.
    bool showHideWeaponAnimation = false;
    /// The flight is seen through the scope.
    bool showScope = false;

    VANTEL_RECORD(BulletCamBinding, triggerName, probability, showHideWeaponAnimation, showScope);
};

/// How the scope trembles with the balance pointer and comes closer with the progress.
struct ScopeShakeParams {
    bool isEnabled = false;
    Curve dampingCurve;
    Curve shakeSpeedCurve;
    Curve shakeStrengthCurve;
    Curve scopeZoomCurve;

    VANTEL_RECORD(ScopeShakeParams, isEnabled, dampingCurve, shakeSpeedCurve, shakeStrengthCurve, scopeZoomCurve);
};

/// The pace and the reach of the scope's noise.
struct PerlinScopeShakeParams {
    float perlinRes = 1;
    float maxPower = 1;

    VANTEL_RECORD(PerlinScopeShakeParams, perlinRes, maxPower);
};

/// The tuning of one hunt variant, from assets/settings/Gameplay. Times are in seconds and angles in degrees.
struct GameplaySettings {
    virtual ~GameplaySettings() = default;

    /// The file's root element names the class, and its "base" another file whose values are read first.
    static std::shared_ptr<GameplaySettings> LoadAsset(const std::string& name);

    float bulletCamTimeScale = 0.1f;
    bool smoothFovOpening = true;
    float scopeFieldOfView = 0;
    /// Serves on screens narrower than 3:2.
    float scopeFieldOfViewTablet = 21.7f;
    float comboScopeFieldOfView = 0;
    /// At full zoom.
    float scopeMaxFieldOfView = 0;
    float comboScopeMaxFieldOfView = 0;
    /// From the minigame's progress to the blend between the two fields of view.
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
    /// From the end of the fail animation to the failed window.
    float showSummaryWindowDelay = 0;
    Vec2 failCameraAngularOffsetRange{0};

    VANTEL_RECORD(GameplaySettings, bulletCamTimeScale, smoothFovOpening, scopeFieldOfView, scopeFieldOfViewTablet,
                  comboScopeFieldOfView, scopeMaxFieldOfView, comboScopeMaxFieldOfView, scopeFovCurve,
                  weaponShakeScaleWithPointer, weaponShakeScaleInertia, scopeShakeParams, weaponShakerDampingCurve,
                  weaponShakerEnabled, bulletCamBindings, nextAnimalSpawnDelay, hideWeaponOnTransition,
                  transitionToAnimalStartAimingPercentage, transitionToAnimalCurve,
                  transitionToNextAnimalStartAimingPercentage, transitionToNextAnimalCurve, dustParticlesOffset,
                  showSummaryWindowDelay, failCameraAngularOffsetRange);
};

/// Found as "Gameplay/Overrides/" and the name of a flow's object, it replaces that flow's settings.
struct GameplaySettingsOverride {
    std::shared_ptr<GameplaySettings> settings;

    VANTEL_RECORD(GameplaySettingsOverride, settings);
};

}  // namespace vantel
