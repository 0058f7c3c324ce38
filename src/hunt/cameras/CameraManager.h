#pragma once

#include "core/Manager.h"
#include "locations/HuntView.h"

namespace engine {
class Camera;
}

namespace vantel {

class AccumulativeMotionBlur;
class Bullet;
class CameraLean;
class PlayerPositioner;
class WeaponShaker;

/// Decides which camera shows the hunt and how wide it sees, and hands the view between the rig and the look-around.
class CameraManager : public Manager {
public:
    ECameraState CameraState() const { return currentState; }
    /// The camera that shows the location at this moment.
    Ref<Camera> CurrentMinigameCamera() const { return HuntView::Get().camera; }
    void SetCurrentMinigameCamera(Ref<Camera> camera) { HuntView::Get().SetCamera(camera); }

    /// Those of the current location; setting one applies it at once if that view is up.
    float LobbyFieldOfView() const;
    void SetLobbyFieldOfView(float degrees);
    float SummaryFieldOfView() const;
    void SetSummaryFieldOfView(float degrees);
    /// Those of the current flow's settings, at the present aspect and combo zoom.
    float ScopeFieldOfView() const;
    float ScopeMaxFieldOfView() const;

    /// From the lobby's field of view (0) to the one with which the scope opens (1).
    void SetInterpolatedLobbyFov(float factor);
    /// The scope's field of view at that fill of the minigame.
    void SetInterpolatedMinigameFov(float factor);

    void OnBlurOpaque();
    void OnBlurTransparent();
    void SetWeaponVisibility(bool visible);

    void SwitchToFailCam();
    void SwitchToBulletCam();
    /// Back to the lobby.
    void FinishBulletCam2();
    /// On to the summary view.
    void FinishBulletCam();
    void ResetLocationCamera(bool goToDefaultPosition);

    Ref<Camera> uiCamera;
    Ref<Camera> locationCamera;
    /// The root of the rig; active exactly while the location is visible.
    Ref<SceneObject> playerPosition;
    Ref<PlayerPositioner> playerPositioner;
    Ref<WeaponShaker> weaponShaker;
    Ref<CameraLean> cameraLean;
    Ref<SceneObject> weaponContainer;
    Ref<Camera> bulletCamera;
    Ref<AccumulativeMotionBlur> motionBlur;
    bool isBlurOpaque = false;
    /// How far the combo zone has narrowed the scope, from 0 to 1.
    float ComboZoomFactor = 0;

    /// Raised at every assignment, also of the same camera. The locations hear both through their port.
    Event<Ref<Camera>>& onCurrentCameraChanged = HuntView::Get().onCurrentCameraChanged;
    Event<ECameraState>& onCameraStateChanged = HuntView::Get().onCameraStateChanged;

private:
    void OnCreate() override;
    void OnLocationLoaded();
    void OnLocationChanged();
    void OnLocationVisibilityChanged(bool visible);
    void OnBulletLoaded(Ref<Bullet> bullet);

    void SetCameraState(ECameraState state);
    float MinigameFov(float fill) const;
    void LeaveBulletCam(float fieldOfView);

    ECameraState currentState = ECameraState::LOBBY;

    VANTEL_FIELDS(CameraManager, Manager, uiCamera, playerPosition, playerPositioner, weaponShaker, cameraLean,
                  weaponContainer, motionBlur);
};

}  // namespace vantel
