#pragma once

#include <deque>
#include <optional>

#include "engine/math/Math.h"
#include "tools/drive/DrivenGame.h"

namespace vantel::drive {

/// Plays a hunt with two thumbs. Like a person, it acts on what was on screen a quarter of a second ago, and allows for
/// the way things were moving then.
class Hunter {
public:
    enum class Aim { Win, Miss };

    Hunter(DrivenGame& drivenGame, Aim wanted) : game(drivenGame), aim(wanted) {}

    static bool IsHunting();
    /// Until the display has gone. A tutorial hunt cannot be missed, so that one is given up.
    void Play();

private:
    /// One frame's picture. Places are from the crosshair, and all lengths in heights of the screen.
    struct Sight {
        /// The scope is up and the controls are there.
        bool isAiming = false;
        Vec2 heart{0};
        float zoom = 0;
        /// The balance pointer, from 0 to 1.
        float pointer = 0;
        /// The radii of the tap-zoom rings; the player's is 0 once it has gone.
        float playerRing = 0;
        float goalRing = 0;
        /// In the tap-zoom shooting stage: the crosshair is swinging past the animal.
        bool isClear = false;
    };

    class Thumb {
    public:
        explicit Thumb(int fingerId) : id(fingerId) {}

        void HoldAt(Vec2 point);
        void Lift();
        /// It lifts by itself in the next frame, and then rests a moment.
        void Tap(Vec2 point);
        void Step();

    private:
        int id;
        std::optional<Vec2> place;
        int restingFrames = 0;
    };

    static Sight Look();
    static bool IsTutorial();
    const Sight& Seen() const { return sights.back(); }
    /// Where a thing that was seen will have got to by now.
    template <class T>
    T Expected(T Sight::*thing) const;

    void Act();
    bool TapButton(std::string_view name);
    void PlayBalance();
    void PlayTapZoom();
    void PlayWithStick(float gain, float zoomWanted);

    DrivenGame& game;
    Aim aim;
    /// What is still on its way to the hands, and the few frames before it; the latest is last in both.
    std::deque<Sight> unseen;
    std::deque<Sight> sights;
    Thumb left{0};
    Thumb right{1};
    /// What the left thumb has learnt that it must hold against.
    Vec2 steadyPull{0};
    int framesReady = 0;
    int framesAiming = 0;
};

}  // namespace vantel::drive
