#pragma once

#include "engine/canvas/Image.h"
#include "ui/windows/Window.h"

namespace vantel {

/// A tint over the whole screen that stands in for a hidden location. It is never on the stack.
class Blend : public Window {
public:
    using Type = BlendKind;
    static constexpr std::string_view templatePath = "Gui/Windows/Blend";

    void SetBlendType(Type type);
    Routine FadeIn(float fadeInTime, Color color);

private:
    Ref<Image> blend;
    Color noLocationColor;
    Color popupColor;
    Color darkPopupColor;
    /// In seconds.
    float darkPopupFadeInTime = 0;

    VANTEL_FIELDS(Blend, Window, blend, noLocationColor, popupColor, darkPopupColor, darkPopupFadeInTime);
};

}  // namespace vantel
