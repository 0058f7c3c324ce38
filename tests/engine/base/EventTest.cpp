/*
 * Checks events, callbacks, weak references and background work in the cases where lists or owners
 * change while calls are under way. A listener that writes down its calls shows who was called and
 * in what order.
 */
#include "engine/base/Event.h"

#include "engine/base/Background.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Listener : Owner {
    void Hear(int value) { heard += std::to_string(value); }
    void Tick() { heard += "."; }

    std::string heard;
};

// Removing takes the later Hear, so 2 is heard before the dot. AddOnce adds nothing because Tick
// is already subscribed; a second one would give another dot.
TEST(Events, AMethodAddedTwiceRunsTwiceAndTheLatestIsRemoved) {
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Tick);
    event.Add(&listener, &Listener::Hear);
    event(1);
    event.Remove(&listener, &Listener::Hear);
    event.AddOnce(&listener, &Listener::Tick);
    event(2);
    event.RemoveAll(&listener);
    event(3);
    EXPECT_EQ(listener.heard, "1.12.");
}

// The call in progress works through the subscribers it began with: removed still hears 1 and
// added starts with 2. A dead owner is the exception, since calling it would touch freed memory.
TEST(Events, ChangesDuringACallCountFromTheNextButADeadOwnerIsSkippedAtOnce) {
    Event<int> event;
    Listener first;
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    event.Add(&first, [&] {
        event.Remove(&removed, &Listener::Hear);
        event.AddOnce(&added, &Listener::Hear);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed, [] { ADD_FAILURE() << "called after its owner was destroyed"; });
    event(1);
    event(2);
    EXPECT_EQ(removed.heard, "1");
    EXPECT_EQ(added.heard, "2");
    EXPECT_EQ(event.Count(), 2U);
}

TEST(Events, SurviveBeingDestroyedByASubscriber) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    event->Add(&listener, [&] { event.reset(); });
    // Must still be called, although the subscriber before it has destroyed the event.
    event->Add(&listener, &Listener::Hear);
    (*event)(7);
    EXPECT_EQ(listener.heard, "7");
}

TEST(Callbacks, MayBeReplacedFromWithin) {
    Listener listener;
    Callback<> callback;
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    // The lambda becomes the sole owner of the value, so watched tells whether its captures
    // outlive the assignment that replaces it. They must last until the call returns.
    callback = {&listener, [&callback, watched, held = std::move(held)] {
                    callback = {};
                    EXPECT_FALSE(watched.expired());
                }};
    callback();
    EXPECT_TRUE(watched.expired());
}

TEST(Refs, DoNotComeBackToLifeWhenTheirSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> stale = first;
    first.reset();
    const auto second = std::make_unique<Listener>();
    // Without a reused slot the test would prove nothing. The slot is the same, so a reference
    // needs more than that to tell the two owners apart.
    ASSERT_EQ(second->Life().Slot(), stale.Life().Slot());
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<Listener>(second));
}

using BackgroundWork = EngineTest;

TEST_F(BackgroundWork, IsReportedOnTheMainThreadInALaterFrameAndOnlyToALivingOwner) {
    Listener listener;
    auto gone = std::make_unique<Listener>();
    Background::Run([](const std::stop_token&) {}, {&listener, &Listener::Tick});
    Background::Run([](const std::stop_token&) {}, {gone, [] { ADD_FAILURE(); }});
    gone.reset();
    // Waits for the work itself; the report is held back until the next frame.
    Background::Wait();
    EXPECT_EQ(listener.heard, "");
    Frames();
    EXPECT_EQ(listener.heard, ".");
    EXPECT_FALSE(Background::IsBusy());
}

}  // namespace
}  // namespace engine
