/*
 * Sends raw finger events and checks the press and release signals made from them, then the
 * nesting of input blocks.
 */
#include "core/input/InputManager.h"

#include "engine/canvas/controls/PointerRouter.h"
#include "tests/support/GameTest.h"

namespace vantel {
namespace {

void Fingers(RawPointer::Phase phase, std::initializer_list<int> ids) {
    for (const int id : ids) RawInput::Send(RawPointer{phase, id, Vec2(5)});
}

using TouchSignals = GameTest;

TEST_F(TouchSignals, EachNewFingerIsAPressAndFewerFingersOneRelease) {
    StartGame();
    std::string heard;
    m.inputManager->AddOnPressEvent({this, [&] { heard += "v"; }});
    m.inputManager->AddOnReleaseEvent({this, [&] { heard += "^"; }});
    Frames();
    Fingers(RawPointer::Phase::Down, {0, 1});
    Frames(2);
    Fingers(RawPointer::Phase::Up, {0, 1});
    Frames(3);
    Fingers(RawPointer::Phase::Down, {0});
    Frames();
    // Two fingers down give two presses, both up before the next frame give one release, and a new
    // finger gives one more press.
    EXPECT_EQ(heard, "vv^v");
}

TEST_F(TouchSignals, BlocksNestAndEndWithARestart) {
    StartGame();
    m.inputManager->BlockInput();
    m.inputManager->BlockInput();
    m.inputManager->UnlockInput();
    // Two blocks need two unlocks, so one is still held until the restart clears it.
    EXPECT_TRUE(PointerRouter::IsBlocked());
    RestartGame();
    EXPECT_FALSE(PointerRouter::IsBlocked());
}

}  // namespace
}  // namespace vantel
