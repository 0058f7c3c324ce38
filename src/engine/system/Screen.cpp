/*
 * Keeps the picture's size and margins in one state object from `Services`, which the setters
 * write and the getters read.
 */
#include "engine/system/Screen.h"

#include "engine/base/Services.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    Vec4 insets{0};
};

ScreenState& State() {
    return Services::Get<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

ScreenOrientation Screen::Orientation() {
    // A square picture counts as landscape.
    return Width() >= Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Rect Screen::SafeArea() {
    const Vec4 insets = State().insets;
    // At 1280 x 720 with insets 40, 0, 40, 20 the corners are (40, 0) and (1240, 700).
    return {Vec2(insets.x, insets.y), Size() - Vec2(insets.z, insets.w)};
}

void Screen::SetSize(int width, int height) {
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

void Screen::SetInsets(Vec4 insets) {
    State().insets = insets;
}

}  // namespace engine
