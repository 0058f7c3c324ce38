#pragma once

#include <optional>

#include "hunt/minigames/AMinigame.h"

namespace vantel {

class ScopeShakerPerlin;
class TapZoomHUD;
class WeaponShakerRadial;
struct OrganHitInfo;
struct TapZoomGameplaySettings;

/// A ring swings between large and small, and the weapon with it. Each tap zooms in, the further the smaller the ring
/// was; the tap after the last stage shoots.
class TapZoomMinigame final : public AMinigame {
public:
    bool IsInTutorial() const override;
    /// That of the last shot, also in a later hunt that ends without one.
    float ComboPercent() const override { return resultingComboPercent; }
    void StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) override;

private:
    static constexpr int waitingStage = -1;

    /// After the shakers, so that a shot is judged with the sway that the player sees.
    int ExecutionOrder() const override { return 150; }
    void OnLateFrame() override;
    void OnDisable() override;
    void SetDifficulty();
    Routine StartAfterThisTap();

    /// From 1 to -1 and back; the ring is smallest at 0.
    float PendulumTheRing() const;
    /// The same, growing out of rest at the start.
    float WarmingPendulum() const;
    bool IsPendulumShrinking() const;
    void SetRingSize(float signedSize, std::optional<float> ringOnlyOverride = {});
    void UpdateTutorialSlowMotion(float size);

    void UpdateTapToZoom();
    void UpdateTapToShoot();
    OrganHitInfo TestShot();
    Routine RefuseTap();
    Routine GoToNextStage(float tappedSize);

    Ref<Animal> animal;
    Ref<TapZoomHUD> gameHUD;
    std::shared_ptr<TapZoomGameplaySettings> settings;
    Ref<ScopeShakerPerlin> scopeShaker;
    Ref<WeaponShakerRadial> weaponShaker;

    /// The zoom stages count from 0; the one after them is the shot.
    int stage = waitingStage;
    int maxStages = 3;
    /// The pendulum's phase; it is smallest at every odd number.
    float timer = 0;
    float targetProgress = 0;
    float ringFovAddition = 0;
    float difficulty = 0;
    /// Each without zoom and at full zoom.
    Vec2 ringSpeed{0};
    Vec2 perfectRange{0};
    float currentPendulumSpeed = 0;
    double lastTransitionEndTime = 0;
    /// Taps do not count during a transition or after a refused one.
    bool interStageBlock = false;
    int matchNumber = 0;
    bool isTutorialInputBlock = false;
    bool isTutorialSlowmo = false;
    float resultingComboPercent = 0;

    VANTEL_FIELDS(TapZoomMinigame, AMinigame);
};

}  // namespace vantel
