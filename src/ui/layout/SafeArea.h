#pragma once

#include "core/Vantel.h"
#include "engine/system/Screen.h"

namespace engine {
class RectTransform;
}

namespace vantel {

/// Keeps its rectangle clear of the notches and rounded corners at the screen's sides.
class SafeArea : public Component {
public:
    enum class Mode { DEFAULT, SCALE, LEFT_MARGIN, RIGHT_MARGIN, LEFT_MARGIN_WITH_SCALE, RIGHT_MARGIN_WITH_SCALE };
    VANTEL_NESTED_ENUM(Mode, DEFAULT, SCALE, LEFT_MARGIN, RIGHT_MARGIN, LEFT_MARGIN_WITH_SCALE,
                       RIGHT_MARGIN_WITH_SCALE);

    /// Applies the safe area if it, the screen's size or its orientation has changed.
    void Refresh();
    static Rect GetSafeArea() { return Screen::SafeArea(); }
    void ApplySafeArea(Rect area);

private:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }
    /// `side` is 1 for the left margin and -1 for the right one.
    void ApplyMargin(float margin, float side, bool withScale);

    Ref<RectTransform> panel;
    Rect lastSafeArea{Vec2(0), Vec2(0)};
    Vec2 lastScreenSize{0};
    ScreenOrientation lastOrientation = ScreenOrientation::AutoRotation;
    /// An axis that does not conform uses the whole screen.
    bool conformX = true;
    bool conformY = false;
    float appliedMargin = 0;
    /// The width of the canvas in which the margins are measured.
    float refWidth = 1920;
    /// Margins larger than this are reduced by it.
    float removeMargin = 0;
    Mode mode = Mode::DEFAULT;

    VANTEL_FIELDS(SafeArea, Component, conformX, conformY, appliedMargin, refWidth, removeMargin, mode);
};

}  // namespace vantel
