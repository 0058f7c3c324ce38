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
        /// Where the crosshair would pass no animal, with room to spare.
        bool isClear = false;
        uint64_t frame = 0;
        /// In the tap-zoom shooting stage: the next turn of the swing, when its beat is known, and whether the
        /// crosshair will stand clear of the animal there.
        std::optional<uint64_t> turnFrame;
        bool isTurnClear = false;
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

    Sight Look();
    /// Reads the beat of the tap-zoom swing from the turns seen so far, and foresees the next turn.
    void ForeseeTurn(Sight& sight);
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
    /// The last few pictures as they were taken, and the frames in which the swing turned back.
    std::deque<Sight> taken;
    std::vector<uint64_t> turns;
};

}  // namespace vantel::drive
