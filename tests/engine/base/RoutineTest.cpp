/*
 * Exercises coroutine routines run by a component, using a Walker that appends a letter to steps
 * whenever it passes a wait. The resulting string shows which parts ran and in what order. Frames
 * drives time, so the counts in the tests are exact.
 */
#include "tests/engine/scene/Probe.h"

namespace engine {
namespace {

class Walker : public Component {
public:
    Routine Walk() {
        steps += "a";
        co_await NextFrame{};
        steps += "b";
        co_await Rest();
        steps += "d";
        co_await RealSeconds(1);
        steps += "e";
    }

    Routine Rest() {
        co_await Seconds(1);
        steps += "c";
    }

    Routine Follow(RoutineHandle other) {
        co_await other;
        co_await EndOfFrame{};
        steps += "!";
    }

    // The unused parameter lives in the coroutine's frame, so its use count tells when that frame
    // has been destroyed.
    Routine Act(std::function<void()> action, std::shared_ptr<int> /*held*/ = {}) {
        co_await NextFrame{};
        action();
        steps += "after";
        co_await NextFrame{};
        steps += " next";
    }

    Routine Nest(std::function<void()> action) {
        co_await Act(action);
        steps += " outer";
    }

    std::string steps;
};

class Routines : public ProbeTest {
protected:
    Ref<Walker> walker = SceneObject::Create("walker")->AddComponent<Walker>();
};

TEST_F(Routines, WaitForFramesScaledAndRealTimeAndEachOther) {
    Time::SetScale(0.5f);
    const RoutineHandle walk = walker->StartRoutine(walker->Walk());
    walker->StartRoutine(walker->Follow(walk));
    EXPECT_EQ(walker->steps, "a");
    // Disabling the component does not stop its routines; deactivating its object does, as the
    // next test shows.
    walker->SetEnabled(false);
    // One frame ends NextFrame and starts Rest. At half scale and 60 frames a second, Seconds(1)
    // then needs 120 more, so "c" is due on frame 121.
    Frames(120);
    EXPECT_EQ(walker->steps, "ab");
    Frames();
    EXPECT_EQ(walker->steps, "abcd");
    // RealSeconds ignores the scale and takes 60 frames. Follow wakes in the same frame and
    // finishes at its end.
    Frames(60);
    EXPECT_EQ(walker->steps, "abcde!");
    EXPECT_FALSE(walk.IsRunning());
}

TEST_F(Routines, EndAtDeactivationAndLetGoOfWhatTheyHeld) {
    const auto held = std::make_shared<int>();
    walker->StartRoutine(walker->Act([] {}, held));
    walker->Host().SetActive(false);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(walker->StartRoutine(walker->Walk()).IsRunning());
    walker->Host().SetActive(true);
    Frames(3);
    EXPECT_EQ(walker->steps, "");
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    walker->StartRoutine(walker->Nest([this] { walker->StopAllRoutines(); }));
    Frames(3);
    // Act runs on past the stop up to its second wait and is never resumed, so neither " next" nor
    // " outer" appears.
    EXPECT_EQ(walker->steps, "after");
}

TEST_F(Routines, MayDestroyTheirObjectOrRestartTheGame) {
    WriteAsset("scenes/First.xml", "<Scene/>");
    const auto other = SceneObject::Create("other")->AddComponent<Walker>();
    walker->StartRoutine(walker->Nest([this] { walker->Host().DestroyNow(); }));
    other->StartRoutine(other->Nest([] { Scenes::LoadSingle("First"); }));
    Frames(3);
    EXPECT_FALSE(walker);
    EXPECT_FALSE(other);
}

TEST_F(Routines, AFailureEndsTheRoutineWithItsCallersAndNoOther) {
    const RoutineHandle failing = walker->StartRoutine(walker->Nest([] { throw std::runtime_error("tripped"); }));
    walker->StartRoutine(walker->Act([] {}));
    Frames(3);
    EXPECT_FALSE(failing.IsRunning());
    // The exception leaves Act before "after" and ends Nest before " outer"; the text comes from
    // the second routine alone.
    EXPECT_EQ(walker->steps, "after next");
    ExpectError("tripped");
}

}  // namespace
}  // namespace engine
