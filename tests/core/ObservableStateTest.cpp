/*
 * Builds a small tree of observable state and records, word by word, which listeners hear a change
 * and in what order. A write without a lock is announced at once from the changed field up to the
 * root; under a lock, writes are held and announced together when it ends. Further tests cover
 * listeners that throw, write or destroy the state, followers of a replaceable model, and a
 * countdown that signals its subscribers.
 */
#include "core/state/ModelListener.h"
#include "core/state/UpdatableState.h"
#include "core/util/CallbackHandler.h"
#include "core/util/Counter.h"
#include "tests/support/LogWatch.h"

namespace vantel {
namespace {

using testing::ElementsAre;

class Sight : public UpdatableState<Sight> {
public:
    StateField<float> zoom;

    VANTEL_STATE(Sight, zoom);
};

class Rifle : public UpdatableState<Rifle> {
public:
    StateField<int> level;
    UpdatableList<int> traits;
    std::shared_ptr<Sight> scope;

    // A release announces the children in the order listed here and not in the order they were
    // written.
    VANTEL_STATE(Rifle, level, traits, scope);
};

class Wallet : public UpdatableModel {
public:
    bool SetCoins(int value) { return UpdateValue(coins, value); }
    bool SetCards(const std::vector<int>& value) { return UpdateValue(cards, value); }

    int coins = 0;
    std::vector<int> cards;
};

class ObservableState : public testing::Test, public Owner {
protected:
    ObservableState() {
        rifle.level.onStateChanged.Add(this, Note("level"));
        rifle.traits.onStateChanged.Add(this, Note("traits"));
        rifle.scope->zoom.onStateChanged.Add(this, Note("zoom"));
        rifle.scope->onStateChanged.Add(this, Note("scope"));
        rifle.onStateChanged.Add(this, Note("rifle"));
    }

    std::function<void()> Note(std::string word) {
        return [this, word] { heard += (heard.empty() ? "" : " ") + word; };
    }
    // Reading empties the record, so each check sees only the words since the last one.
    std::string Heard() { return std::exchange(heard, {}); }

    LogWatch log;
    Rifle rifle;
    std::string heard;
};

TEST_F(ObservableState, AChangeClimbsAtOnceAndAnEqualValueIsNone) {
    rifle.level.SetValue(2);
    rifle.level.SetValue(2);
    rifle.scope->zoom.SetValue(NAN);
    // NaN differs from itself in a plain comparison, yet here the second write counts as equal and
    // stays silent.
    rifle.scope->zoom.SetValue(NAN);
    // Clearing an empty list or removing a missing element changes nothing and is not announced.
    rifle.traits.Clear();
    rifle.traits.Remove(4);
    EXPECT_EQ(Heard(), "level rifle zoom scope rifle");
    EXPECT_EQ(rifle.scope->GetParent<Rifle>(), &rifle);
}

TEST_F(ObservableState, ALockAnnouncesEachObjectOnceChildrenFirst) {
    rifle.level.SetValue(1);
    Heard();
    {
        const Lock lock = rifle.ModelLock();
        rifle.scope->zoom.SetValue(4);
        rifle.traits.Add(7);
        rifle.traits.Add(8);
        rifle.level.SetValue(2);
        rifle.level.SetValue(3);
        // Under the lock a list still reads as it did before, with both additions pending.
        EXPECT_EQ(rifle.traits.Count(), 0);
        EXPECT_EQ(Heard(), "");
    }
    EXPECT_EQ(Heard(), "level traits zoom scope rifle");
    // The previous value is the one from before the lock, 1, and not the 2 written in between.
    EXPECT_EQ(rifle.level.PreviousValue(), 1);
    EXPECT_THAT(rifle.traits.Value(), ElementsAre(7, 8));
    EXPECT_THAT(rifle.traits.PreviousValue(), ElementsAre());
}

TEST_F(ObservableState, AnInnerLockReleasesItsSubtreeWhileTheAncestorWaits) {
    Lock outer = rifle.ModelLock();
    {
        const Lock inner = rifle.scope->ModelLock();
        rifle.scope->zoom.SetValue(2);
    }
    // The inner lock frees zoom and scope, but the climb stops at the rifle, whose own lock is
    // still held.
    EXPECT_EQ(Heard(), "zoom scope");
    outer.Dispose();
    EXPECT_EQ(Heard(), "rifle");
}

TEST_F(ObservableState, AFailingListenerLeavesTheStateWorking) {
    Owner failing;
    // A separate owner keeps this listener apart from those of the fixture.
    rifle.level.onStateChanged.Add(&failing, [] { throw std::runtime_error("broken view"); });
    log.Expect("broken view");
    {
        const Lock lock = rifle.ModelLock();
        rifle.level.SetValue(1);
    }
    // Without a lock the listener's exception reaches the writer, whereas the release above only
    // logged it.
    EXPECT_THROW(rifle.level.SetValue(2), std::runtime_error);
    Heard();
    rifle.traits.Add(1);
    EXPECT_EQ(Heard(), "traits rifle");
}

TEST_F(ObservableState, AListWrittenByAListenerDuringAReleaseKeepsItsContent) {
    // The listener runs while the release is under way and adds to a list that has changes of its
    // own; neither 1 nor 2 may be lost.
    rifle.level.onStateChanged.Add(this, [this] { rifle.traits.Add(2); });
    {
        const Lock lock = rifle.ModelLock();
        rifle.traits.Add(1);
        rifle.level.SetValue(1);
    }
    EXPECT_THAT(rifle.traits.Value(), ElementsAre(1, 2));
    EXPECT_THROW(rifle.traits.RemoveAt(2), std::out_of_range);
}

TEST_F(ObservableState, AListenerMayDropTheStateThatIsAnnouncing) {
    auto doomed = std::make_unique<Rifle>();
    // The listener destroys the rifle in the middle of its release, with traits still to announce
    // and the lock object still in scope.
    doomed->level.onStateChanged.Add(this, [&] { doomed.reset(); });
    {
        const Lock lock = doomed->ModelLock();
        doomed->level.SetValue(1);
        doomed->traits.Add(1);
    }
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(ObservableState, MessagesCompareByValueAndNothingOverNothingIsAChange) {
    StateField<std::shared_ptr<Lure>> lure;
    lure.onStateChanged.Add(this, Note("lure"));
    // Null over null is announced, while the second Lure equals the first by value and is not,
    // which leaves two words.
    lure.SetValue(nullptr);
    lure.SetValue(std::make_shared<Lure>());
    lure.SetValue(std::make_shared<Lure>());
    EXPECT_EQ(Heard(), "lure lure");

    // The same holds for the element of a list.
    UpdatableList<std::shared_ptr<Lure>> lures;
    lures.onStateChanged.Add(this, Note("lures"));
    lures.Add(nullptr);
    lures.Set(0, nullptr);
    lures.Set(0, std::make_shared<Lure>());
    lures.Set(0, std::make_shared<Lure>());
    EXPECT_EQ(Heard(), "lures lures lures");
    EXPECT_TRUE(lures.First());
}

TEST_F(ObservableState, AListenerFollowsItsModel) {
    const auto first = std::make_shared<Wallet>();
    const auto second = std::make_shared<Wallet>();
    ModelListener<Wallet> listener;
    listener.onModelChanged.Add(this, Note("wallet"));
    listener.SetModel(first);
    listener.SetModel(second);
    // The listener has moved on to the second wallet, so this change is made but not heard.
    EXPECT_TRUE(first->SetCoins(5));
    EXPECT_FALSE(second->SetCoins(0));
    EXPECT_FALSE(second->SetCards(second->cards));
    EXPECT_EQ(Heard(), "");
    // A list is unchanged only when it is given to itself, as above; another vector counts as a
    // change even if both are empty.
    EXPECT_TRUE(second->SetCards({}));
    EXPECT_EQ(Heard(), "wallet");
}

TEST_F(ObservableState, ALatchSignalsEarlyAndLateSubscribers) {
    Counter latch(2);
    CallbackHandler ready;
    latch.onCompleted.Add(&ready, &CallbackHandler::SignalFinished);
    ready.AddCallback(this, Note("early"));
    latch.Decrement();
    EXPECT_EQ(Heard(), "");
    latch.Decrement();
    // The latch is already at zero, so this signals nothing more.
    latch.Decrement();
    ready.AddCallback(this, Note("late"));
    EXPECT_EQ(Heard(), "early late");

    ready.Reset();
    ready.AddCallback(this, Note("waiting"));
    ready.SignalFinished();
    // Reset keeps the early subscriber for the next signal, but the late one was called on arrival
    // and is not kept.
    EXPECT_EQ(Heard(), "early waiting");
}

}  // namespace
}  // namespace vantel
