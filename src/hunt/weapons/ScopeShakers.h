#pragma once

#include "hunt/GameplaySettings.h"
#include "hunt/weapons/ShakeAxisHandler.h"

namespace vantel {

/// Makes the camera tremble behind the scope, in the minigames whose settings enable it.
class ScopeShaker : public Component {
    void OnCreate() override;
    void OnEnable() override { Host().SetLocalPosition(Vec3(0)); }
    void OnMinigameActivation();
    void OnProgressUpdate(float fill, bool isInComboZone);
    void OnPointerUpdate(float position);
    void OnMinigameFinished();

    float shakeSpeed = 0;
    float shakeStrength = 0;
    ScopeShakeAxisHandler xShake;
    ScopeShakeAxisHandler yShake;

    VANTEL_FIELDS(ScopeShaker, Component);
};

/// Lets the scope drift before the eye while a minigame runs.
class ScopeShakerPerlin : public Component {
public:
    void Setup(ScopeShakeParams shakeParams, PerlinScopeShakeParams drift);
    void SetPower(float value) { power = value; }

    float power = 1;

private:
    void OnFrame() override;
    void OnMinigameActivation() { running = true; }
    void OnMinigameProgressUpdate(float progress, bool /*isInComboZone*/) { fillProgress = progress; }
    void OnMinigameFinished();
    void PutScopeBack();

    /// Metres of drift at full power.
    float mainPower = 0.000005f;
    float zoomOutPower = 1;

    bool running = false;
    ScopeShakeParams param;
    PerlinScopeShakeParams settings;
    float fillProgress = 0;
    /// The scope that drifts, and where it was when it first did.
    Ref<SceneObject> scope;
    Vec3 initialScopeOffset{0};

    VANTEL_FIELDS(ScopeShakerPerlin, Component, mainPower, zoomOutPower);
};

}  // namespace vantel
