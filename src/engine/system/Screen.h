#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// `AutoRotation` is a wish, never the state of a screen.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The picture's size in pixels, counted from the bottom left. It is 1280 x 720 until a window or a test says
/// otherwise.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static ScreenOrientation Orientation();
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();

    /// At least 1 x 1.
    static void SetSize(int width, int height);
    /// The hidden margins in pixels: left, bottom, right, top.
    static void SetInsets(Vec4 insets);
};

}  // namespace engine
