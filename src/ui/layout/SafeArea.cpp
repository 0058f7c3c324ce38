/*
 * Compares the safe area with the last one in each frame and, after a change, converts its side
 * margins from pixels to canvas units. The mode decides whether they go into the anchors, into
 * pivot and scale, or into a shift of the object.
 */
#include "ui/layout/SafeArea.h"

#include "engine/canvas/RectTransform.h"

namespace vantel {

void SafeArea::OnCreate() {
    panel = GetComponent<RectTransform>();
    if (!panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Host().Name());
        Host().Destroy();
    }
    Refresh();
}

void SafeArea::Refresh() {
    const Rect area = GetSafeArea();
    const bool unchanged =
        area == lastSafeArea && Screen::Size() == lastScreenSize && Screen::Orientation() == lastOrientation;
    if (!panel || unchanged) return;
    lastScreenSize = Screen::Size();
    lastOrientation = Screen::Orientation();
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Rect area) {
    lastSafeArea = area;
    const Vec2 screen = Screen::Size();
    const Vec2 conforms(conformX, conformY);
    area = {area.min * conforms, glm::mix(screen, area.max, conforms)};

    const auto marginOf = [&](float pixels) {
        // On a screen 2400 wide with a refWidth of 1920, 100 pixels become 80. A removeMargin of
        // 30 then leaves 50, while a margin of 20 stays 20.
        const float margin = pixels * (refWidth / screen.x);
        return margin > removeMargin ? margin - removeMargin : margin;
    };
    const float left = marginOf(area.min.x);
    const float right = marginOf(screen.x - area.max.x);
    // Without this, the SCALE pivot would divide 0 by 0.
    if (left + right == 0) return;

    switch (mode) {
        case Mode::DEFAULT:
            panel->SetAnchors({left / refWidth, panel->AnchorMin().y},
                              {(refWidth - right) / refWidth, panel->AnchorMax().y});
            break;
        case Mode::SCALE:
            // Divides the shrinking between the sides as the margins are: 80 and 40 give a pivot
            // of 0.667 and a scale of 0.9375.
            panel->SetPivot({left / (left + right), 0.5f});
            Host().SetLocalScale({Vec2((refWidth - left - right) / refWidth), 1});
            break;
        case Mode::LEFT_MARGIN:
        case Mode::LEFT_MARGIN_WITH_SCALE: ApplyMargin(left, 1, mode == Mode::LEFT_MARGIN_WITH_SCALE); break;
        case Mode::RIGHT_MARGIN:
        case Mode::RIGHT_MARGIN_WITH_SCALE: ApplyMargin(right, -1, mode == Mode::RIGHT_MARGIN_WITH_SCALE); break;
    }
}

void SafeArea::ApplyMargin(float margin, float side, bool withScale) {
    const Vec3 position = Host().LocalPosition();
    // Moves by the difference, so that repeated calls do not add up: a left margin going from 80
    // to 50 moves back by 30.
    Host().SetLocalPosition({position.x + side * (margin - appliedMargin), position.y, 0});
    appliedMargin = margin;
    if (!withScale || panel->Width() == 0) return;
    panel->SetPivot({side > 0 ? 0 : 1, panel->Pivot().y});
    Host().SetLocalScale({Vec2((panel->Width() - margin) / panel->Width()), 1});
}

}  // namespace vantel
