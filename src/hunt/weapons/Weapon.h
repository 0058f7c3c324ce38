#pragma once

#include "core/Vantel.h"

namespace engine {
class Animator;
}

namespace vantel {

/// The root of a weapon's template. Its clips bring the scope up and say when it has arrived.
class Weapon : public Component {
public:
    void StartAiming();
    void StopAiming();

    Ref<Animator> animator;
    Ref<SceneObject> bulletExit;
    /// The picture seen through the scope, and the scope as it sits on the weapon; both optional.
    Ref<SceneObject> fullScope;
    Ref<SceneObject> simpleScope;
    /// The weapon is drawn with this field of view, whatever the camera's, until it zooms in.
    float initialFov = 50;

    Event<> onZoomed;

private:
    void OnEnable() override { ShowSimpleScope(true); }
    void ShowSimpleScope(bool shown);

    void ShowScope();
    void ShowDetailedScope();
    void OnZoomed() { onZoomed(); }
    void ScopeOut();
    void HideDetailedScope();

    VANTEL_FIELDS(Weapon, Component, animator, bulletExit, fullScope, simpleScope, initialFov);
    VANTEL_METHODS(Weapon, ShowScope, ShowDetailedScope, OnZoomed, ScopeOut, HideDetailedScope);
};

/// Makes the weapon fidget now and then, and reload after a shot. The flows disable it during a hunt.
class WeaponAnimatorHelper : public Component {
public:
    void ForceReload();

    /// Reloads when it is next enabled.
    bool shouldReload = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Fidget();

    /// In seconds.
    float minDelay = 0;
    float maxDelay = 0;

    VANTEL_FIELDS(WeaponAnimatorHelper, Component, minDelay, maxDelay);
};

/// Lets the weapon trail the camera's turns, except while a minigame runs.
class WeaponRotationDelay : public Component {
public:
    /// One frame's step.
    void Follow();

    /// The share of the remaining turn that a frame covers.
    float RotationDelayFactor = 0;

private:
    /// After the rig has turned.
    int ExecutionOrder() const override { return 110; }
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { Follow(); }
    void OnLocationVisibilityChanged(bool visible);
    void OnMinigameActivation();
    void OnGameplayEnd() { SetEnabled(true); }

    Quat previousRotation;

    VANTEL_FIELDS(WeaponRotationDelay, Component);
};

}  // namespace vantel
