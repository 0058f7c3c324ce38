#pragma once

#include "engine/math/Random.h"
#include "tools/drive/DrivenGame.h"

namespace vantel::drive {

/// Plays the game with one finger, through raw pointer events only. Points are screen pixels from the bottom left.
class Player {
public:
    explicit Player(DrivenGame& drivenGame) : game(drivenGame), random(drivenGame.Seed()) {}

    DrivenGame& GetGame() const { return game; }

    // Each of these three runs one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();

    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames);
    /// `target` is a name or path, with "#2" for the second match, or a visible text in double quotes. Like a person,
    /// it gives the object a few seconds to appear and come to rest. Throws if it stays hidden, covered or disabled.
    void Tap(std::string_view target, int times = 1);
    /// Taps the target if that can be done at once.
    bool TryTap(std::string_view target);

    /// Until a window of that class is on top and takes input. Throws after `maxSeconds`.
    void WaitFor(std::string_view windowClass, double maxSeconds = 60);
    /// Goes on, and back, until the main window is on top and nothing more pops up.
    void GoHome();
    /// Plays the running hunt, or the one about to start, until its result. Throws if that is not the wanted one.
    void Hunt(bool toWin);
    /// Random taps and drags.
    void Monkey(int gestures);

private:
    /// One move towards the main window.
    void StepHomewards();
    Vec2 RandomPoint();

    DrivenGame& game;
    Random random;
    Vec2 position{0};
    bool isDown = false;
};

}  // namespace vantel::drive
