#pragma once

#include "hunt/minigames/DriftMinigame.h"

namespace vantel {

struct FollowGameplaySettings;

/// The player steers the crosshair onto the animal and shoots at any time; waiting brings the zoom, and with it a
/// larger heart.
class FollowMinigame final : public DriftMinigame {
public:
    void StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) override;

private:
    /// After the shakers, so that it measures the view with its sway.
    int ExecutionOrder() const override { return 150; }
    void OnLateFrame() override;
    void Activate();
    void UpdateIntroSway();
    void UpdateFollowSway();
    void BlinkHeart();
    void ShootClicked();

    std::shared_ptr<FollowGameplaySettings> followSettings;
    bool isActivated = false;

    VANTEL_FIELDS(FollowMinigame, DriftMinigame);
};

}  // namespace vantel
