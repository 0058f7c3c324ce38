/*
 * Turns a drawn frame into a bitmap and compares its pixels by channel distance, so that tests can
 * allow for small differences in colour.
 */
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

// The greatest difference in one channel: (250, 3, 0) against (255, 0, 0) gives 5, which is within
// the default tolerance of 6. Alpha does not count.
int Distance(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

Bitmap DrawPicture(Display& display) {
    Engine::Current().Step(true);
    Bitmap picture = display.Screenshot();
    if (const char* folder = std::getenv("VANTEL_PICTURES")) {
        // The name of a parameterised test contains slashes, which would otherwise be taken for
        // subfolders.
        const std::string test = ReplaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "_");
        picture.SavePng(std::filesystem::path(folder) / fmt::format("{}_{}.png", test, Engine::PictureCount()));
    }
    return picture;
}

Rgba Probe(const Bitmap& picture, float x, float y) {
    // A share of 1 lands one past the end: on a width of 320 it gives 320, which is clamped to
    // 319.
    return picture.At(Clamp(FloorToInt(x * picture.width), 0, picture.width - 1),
                      Clamp(FloorToInt(y * picture.height), 0, picture.height - 1));
}

int Brightness(Rgba pixel) {
    return (pixel.r + pixel.g + pixel.b) / 3;
}

testing::AssertionResult IsColor(Rgba pixel, std::string_view color, int tolerance) {
    if (Distance(pixel, Rgba::From(Color::Parse(color))) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << pixel.ToColor().ToHex() << " is not " << color;
}

int CountDifferences(const Bitmap& first, const Bitmap& second, int tolerance) {
    int count = 0;
    for (size_t index = 0; index < first.pixels.size(); ++index)
        count += Distance(first.pixels[index], second.pixels.at(index)) > tolerance;
    return count;
}

void PrintTo(Rgba pixel, std::ostream* stream) {
    *stream << pixel.ToColor().ToHex();
}

}  // namespace engine
