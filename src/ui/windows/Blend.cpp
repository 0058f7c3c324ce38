/*
 * Shows, hides and colours the full-screen tint, either at once or by a fade over several frames.
 */
#include "ui/windows/Blend.h"

namespace vantel {

void Blend::SetBlendType(Type type) {
    // A fade still running would overwrite the new colour.
    StopAllRoutines();
    blend->Host().SetActive(type != Type::NONE);
    if (type == Type::HIDE_LOCATION) blend->SetColor(noLocationColor);
    if (type == Type::POPUP) blend->SetColor(popupColor);
    if (type == Type::FADE_IN_DARK_POPUP) StartRoutine(FadeIn(darkPopupFadeInTime, darkPopupColor));
}

Routine Blend::FadeIn(float fadeInTime, Color color) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums the frames' times, it counts no steps
    for (float time = 0; time < fadeInTime; time += Time::Delta()) {
        blend->SetColor(Lerp(color.WithAlpha(0), color, time / fadeInTime));
        co_await NextFrame{};
    }
    // The loop ends short of the full colour, and does not run at all for a time of 0.
    blend->SetColor(color);
}

}  // namespace vantel
