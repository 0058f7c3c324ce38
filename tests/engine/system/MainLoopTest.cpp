/*
 * Steps the frame pacer through ten seconds of invented time, then pushes window events into SDL's
 * own queue to see what reaches the game. The pacing test adds up the time itself, so it needs
 * neither a window nor a clock.
 */
#include "engine/system/MainLoop.h"

#include <SDL.h>

#include "engine/math/Random.h"
#include "engine/system/RawInput.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

TEST(FramePacer, LogicKeepsItsPaceWhateverThePicturesCost) {
    struct Case {
        int cap;
        double pictureSeconds;
        int pictures;
        int frames;
    };
    // Logic keeps to 60 frames a second, so a cap of 30 puts two frames in each picture. At 0.099
    // seconds plus about 0.001 of oversleep only 100 pictures fit in, and each carries 4 frames
    // where 6 would be needed, so 400 come out instead of 600.
    for (const Case& run : {Case{60, 0.002, 600, 600}, Case{0, 0.002, 600, 600}, Case{30, 0.002, 300, 600},
                            Case{45, 0.002, 450, 600}, Case{60, 0.039, 250, 600}, Case{60, 0.099, 100, 400}}) {
        FramePacer pacer;
        Random random(1);
        Duration now{};
        pacer.Restart(now);
        int pictures = 0;
        int frames = 0;
        for (; now < FromSeconds(10); ++pictures) {
            const Duration oversleep = FromSeconds(random.Range(0.f, 0.002f));
            now += pacer.WaitTime(now, run.cap) + oversleep;
            const int count = pacer.BeginPicture(now, run.cap);
            // The totals alone would hide a skipped frame that the next picture makes up for with
            // two.
            if (run.pictures == run.frames) ASSERT_EQ(count, 1) << "jitter must not double a frame";
            frames += count;
            now += FromSeconds(run.pictureSeconds);
        }
        EXPECT_NEAR(pictures, run.pictures, 3) << run.cap << " " << run.pictureSeconds;
        EXPECT_NEAR(frames, run.frames, 6) << run.cap << " " << run.pictureSeconds;
    }
}

class WindowEvents : public PictureTest {
protected:
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushChange(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
};

TEST_F(WindowEvents, InputArrivesInScreenPixelsAndFingersKeepTheirNumbers) {
    std::vector<RawPointer> pointers;
    RawInput::OnEvent().Add(this, [&](const RawEvent& event) { pointers.push_back(std::get<RawPointer>(event)); });
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        Push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.25f, .y = 0.25f}});
    };
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_MIDDLE}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    finger(SDL_FINGERDOWN, 700);
    finger(SDL_FINGERDOWN, 900);
    finger(SDL_FINGERUP, 700);
    finger(SDL_FINGERMOTION, 900);
    finger(SDL_FINGERDOWN, 800);
    display.PollEvents();

    std::vector<int> ids;
    for (const RawPointer& pointer : pointers) ids.push_back(pointer.id);
    // The middle button and the mouse event that SDL derives from a touch yield nothing. Finger
    // 700 gets 0 and 900 gets 1, and once 700 is lifted its 0 goes to finger 800.
    ASSERT_EQ(ids, (std::vector{RawPointer::mouseId, 0, 1, 0, 1, 0}));
    // The window is 320 by 180 with y counted upwards: row 0 becomes 179.5, the pixel's middle,
    // and a quarter of the way down becomes 135.
    EXPECT_LT(glm::distance(pointers[0].position, Vec2(10.5f, 179.5f)), 0.01f);
    EXPECT_EQ(pointers[1].position, Vec2(80, 135));
}

TEST_F(WindowEvents, AMinimisedGameRunsOnWithoutPicturesUntilItIsClosed) {
    std::vector<bool> drawn;
    Engine::On(FramePhase::End).Add(this, [&] {
        drawn.push_back(Engine::IsDrawing());
        // An event pushed at the end of one frame counts from the next, so frames 2 and 3 go
        // undrawn. After the quit in frame 4, a fifth frame still runs to its end.
        if (drawn.size() == 1) PushChange(SDL_WINDOWEVENT_MINIMIZED);
        if (drawn.size() == 3) PushChange(SDL_WINDOWEVENT_RESTORED);
        if (drawn.size() == 4) Push({.type = SDL_QUIT});
        clock.Advance(FromSeconds(Time::frameSeconds));
    });
    RunMainLoop(display);
    EXPECT_EQ(drawn, (std::vector{true, false, false, true, true}));
}

}  // namespace
}  // namespace engine
