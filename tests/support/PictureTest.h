#pragma once

#include <ostream>

#include "engine/system/Display.h"
#include "tests/support/EngineTest.h"

namespace engine {

/// Runs a frame that is drawn, and gives its picture. With VANTEL_PICTURES set to a folder, it is also saved there.
Bitmap DrawPicture(Display& display);

/// The pixel at shares of the width and the height, counted from the bottom left.
Rgba Probe(const Bitmap& picture, float x, float y);
/// The mean of red, green and blue, from 0 to 255.
int Brightness(Rgba pixel);
/// Whether no channel is more than `tolerance` away from a colour such as "#f00".
testing::AssertionResult IsColor(Rgba pixel, std::string_view color, int tolerance = 6);
/// How many pixels differ by more than `tolerance` in some channel.
int CountDifferences(const Bitmap& first, const Bitmap& second, int tolerance = 6);

void PrintTo(Rgba pixel, std::ostream* stream);

/// An engine that draws, without a window.
class PictureTest : public EngineTest {
protected:
    explicit PictureTest(int width = 320, int height = 180)
        : display({.width = width, .height = height, .offscreen = true}) {}

    Bitmap Picture() { return DrawPicture(display); }

    Display display;
};

}  // namespace engine
