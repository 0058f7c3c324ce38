#pragma once

#include <optional>

#include "core/Vantel.h"
#include "engine/math/Curve.h"
#include "hunt/weapons/ShakeAxisHandler.h"

// The three ways in which the aim sways. All sit on the rig and turn it late in the frame. Strengths are in degrees:
// x to the side, y up and down.
namespace vantel {

/// The hunter's own unsteadiness, which calms down as the minigame fills. The camera manager turns it on and off.
class WeaponShaker : public Component {
public:
    /// Also ends a fade.
    void SetSwaying(bool swaying);
    /// Fades the sway out and disables the component.
    void HideAnim();
    /// One frame's step.
    void Sway();

    float shakeDamping = 1;
    float pointerDamping = 1;
    float strength = 1;
    float timeScale = 1;
    Vec2 shakeStrength{0};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override { Sway(); }
    void OnProgressUpdate(float progress, bool isInComboZone);
    void OnPointerUpdate(float ptrPosition);
    Routine FadeOut();

    Curve shakeDampingCurve;
    Curve weaponShakeScale;

    WeaponShakeAxisHandler verticalShake;
    WeaponShakeAxisHandler horizontalShake;

    VANTEL_FIELDS(WeaponShaker, Component, shakeDampingCurve, weaponShakeScale, shakeStrength);
};

/// Turns the view to where a minigame says that player and animal have pulled it.
class WeaponShakerLW : public Component {
public:
    /// `ADD` turns the view on top of the rig's work; `SET` turns it from where it was, for a rig that is disabled.
    enum class Mode { ADD, SET };
    VANTEL_NESTED_ENUM(Mode, ADD, SET);

    void Setup(Curve multiplierCurve);
    /// Each frame; `pos` runs from -1 to 1 on both axes.
    void UpdateConfig(Vec2 pos);
    void ForceStop();
    void OnProgressUpdate(float progress, bool isInComboZone);
    void OnMinigameFinished();

    Mode mode = Mode::ADD;
    Vec2 shakeStrength{6, 4};

private:
    void OnLateFrame() override;

    Curve angleSpeedCurve;

    bool running = false;
    Curve progressMultiplierCurve;
    float progressMultiplier = 0;
    /// Degrees a second.
    float maxDiffPerUpdate = 1;
    /// Pitch and yaw.
    Vec2 currentPos{0};
    Vec2 shakeStrengthMax{0};
    Vec2 currentStrenth{0};
    std::optional<Quat> startingRotation;

    VANTEL_FIELDS(WeaponShakerLW, Component, mode, angleSpeedCurve, shakeStrength);
};

/// Pushes the view off the animal, in a direction that wanders round.
class WeaponShakerRadial : public Component {
public:
    void Setup() { running = true; }
    void UpdateConfig(float newDistance, float newFrequency, float newRotateSpeed);

    float distance = 0;
    float frequency = 0;
    /// Radians a frame, at most.
    float rotateSpeed = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Curve angleSpeedCurve;

    bool running = false;
    float currentAngle = 0;

    VANTEL_FIELDS(WeaponShakerRadial, Component, angleSpeedCurve);
};

}  // namespace vantel
