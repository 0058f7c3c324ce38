#pragma once

#include "hunt/minigames/AMinigame.h"

// The two minigames that ask nothing of the player.
namespace vantel {

/// The instant kill: it succeeds in its first frame, with the full combo.
class AutoHuntMinigame final : public AMinigame {
public:
    float ComboPercent() const override { return 1; }
    void StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) override;

private:
    void OnFrame() override;

    VANTEL_FIELDS(AutoHuntMinigame, AMinigame);
};

/// Fills by itself and always succeeds; for looking at everything around a minigame.
class TestMinigame final : public AMinigame {
public:
    void StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) override;

private:
    void OnFrame() override;

    Ref<Animal> animal;

    VANTEL_FIELDS(TestMinigame, AMinigame);
};

}  // namespace vantel
