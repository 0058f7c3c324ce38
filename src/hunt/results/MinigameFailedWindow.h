#pragma once

#include "engine/animation/Animator.h"
#include "hunt/results/ResultWindow.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {

/// Says that the prey got away, and closes by itself.
class MinigameFailedWindow final : public ResultWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/MinigameFailedWindow";

    /// In seconds.
    void Setup(float failScreenDuration);

private:
    void OnFrame() override;
    void AnimCloseWindow();

    /// Its animation is one second long, and ends in `AnimCloseWindow`.
    Ref<Animator> animator;
    Ref<Timer> timer;
    /// Says why the hunt was lost.
    Ref<Localizer> reason;
    /// The timer keeps to the animation's time, not the wall clock's: on a machine too slow for the full rate of
    /// frames the animation runs behind the clock, and the count would read 0 while the window still stood.
    float secondsLeft = 0;

    VANTEL_FIELDS(MinigameFailedWindow, ResultWindow, animator, timer, reason);
    VANTEL_METHODS(MinigameFailedWindow, AnimCloseWindow);
};

}  // namespace vantel
