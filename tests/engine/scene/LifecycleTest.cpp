/*
 * Pins down when scene objects and their components go through the steps of their lives. Probe
 * components write their steps to one shared diary, and each Probe::Read empties it, so an
 * expectation covers only what happened since the last read. Creating, enabling and disabling show
 * up at once, while start, frame, late and a plain Destroy wait for Frames. Several cases hang a
 * lambda on a step to destroy objects, load a scene or throw in the middle of a frame.
 */
#include "tests/engine/scene/Probe.h"

namespace engine {
namespace {

using Lifecycle = ProbeTest;

TEST_F(Lifecycle, StepsRunInTheirOrderAndOnlyOnRealChanges) {
    const auto a = Make("a");
    a->noteFrames = true;
    EXPECT_EQ(Probe::Read(), "a.create a.enable");
    Frames();
    EXPECT_EQ(Probe::Read(), "a.start a.frame a.late");

    // Three switches give one entry. The host goes inactive under a component that is already off,
    // and switching the component on again changes nothing while the host is inactive.
    a->SetEnabled(false);
    a->Host().SetActive(false);
    Frames();
    a->SetEnabled(true);
    EXPECT_EQ(Probe::Read(), "a.disable");

    a->Host().SetActive(true);
    a->Host().Destroy();
    Frames();
    EXPECT_EQ(Probe::Read(), "a.enable a.frame a.late a.disable a.destroy");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->SetEnabled(true), MissingReference);
}

TEST_F(Lifecycle, CreationFollowsExecutionOrderAndWaitsForActivation) {
    const auto root = Spawn(R"(<Object>
        <Object name="off"><Probe enabled="false"/></Object>
        <Object name="hidden" active="false"><Probe/></Object>
        <Object name="never" active="false"><Probe/></Object>
        <Object name="first"><Probe order="-1"/></Object></Object>)");
    // The order of -1 puts first ahead of off, which stands earlier in the markup. A disabled
    // component on an active object is still created, but one on an inactive object is not.
    EXPECT_EQ(Probe::Read(), "first.create first.enable off.create");
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2U);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(Search::WithInactive).size(), 4U);

    const auto hidden = root->FindChild("hidden");
    hidden->SetActive(true);
    // Going inactive before a frame has run leaves the start owed. It comes in the first frame
    // that finds the component enabled.
    hidden->SetActive(false);
    Frames();
    EXPECT_EQ(Probe::Read(), "hidden.create hidden.enable hidden.disable first.start");
    hidden->SetActive(true);
    Frames();
    EXPECT_EQ(Probe::Read(), "hidden.enable hidden.start");

    root->Destroy();
    Frames();
    // Both disables precede the first destroy. The probe on never is missing because it was not
    // created, and off has no disable because it was not enabled.
    EXPECT_EQ(Probe::Read(), "hidden.disable first.disable off.destroy hidden.destroy first.destroy");
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfInsideItsOwnStep) {
    const auto later = Make("later");
    const auto now = Make("now");
    later->actions["frame"] = [&] {
        later->Host().Destroy();
        EXPECT_TRUE(later->Host().IsAwaitingDestruction());
    };
    now->actions["frame"] = [&] {
        // The Ref turns empty with DestroyNow, so a plain pointer is taken first. The component
        // has to outlive the call, since this very lambda is stored in its actions.
        const Probe* self = now.Get();
        now->Host().DestroyNow();
        EXPECT_FALSE(now);
        EXPECT_EQ(self->Host().Name(), "now");
    };
    Frames(2);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(Lifecycle, EverythingDestroyedTogetherStaysUsableUntilTheLastStep) {
    const auto a = Make("a");
    const auto b = Make("b");
    std::string seen;
    a->actions["destroy"] = [&] {
        // b joins the destruction already under way, and orphan is hung on an object that is on
        // its way out. One call of Frames has to clear all three.
        b->Host().Destroy();
        Make("orphan", &a->Host());
    };
    b->actions["destroy"] = [&] { seen = a->Host().Name(); };
    a->Host().Destroy();
    Frames();
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(Lifecycle, ARestartFromAStepEndsTheOldSceneBeforeTheNewOneIsMade) {
    WriteAsset("scenes/First.xml", R"(<Scene><Object name="game"><Probe/></Object></Scene>)");
    WriteAsset("scenes/Extra.xml", R"(<Scene><Object name="extra"><Probe/></Object></Scene>)");
    Scenes::LoadSingle("First");
    Frames();
    const auto game = Scenes::Find<Probe>();
    Scenes::LoadAdditive("Extra");
    const auto kept = Make("kept");
    Scenes::KeepAcrossLoads(kept->Host());
    Frames();
    Probe::Read();
    const uint32_t owners = Lifetime::LiveCount();

    game->actions["frame"] = [] { Scenes::LoadSingle("First"); };
    Frames();
    EXPECT_EQ(Probe::Read(), "game.disable extra.disable game.destroy extra.destroy game.create game.enable");
    EXPECT_FALSE(game);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::Active().Name(), "First");
    // The scene, object and component of First are replaced like for like, so only the three
    // owners of Extra are missing.
    EXPECT_EQ(Lifetime::LiveCount(), owners - 3) << "the extra scene, its object and its component";
}

TEST_F(Lifecycle, AFailingStepLeavesTheRestOfTheFrameRunning) {
    const auto bad = Make("bad");
    const auto good = Make("good");
    bad->actions["frame"] = [] { Ref<Probe>()->SetEnabled(false); };
    good->noteFrames = true;
    Frames();
    Probe::Read();
    Frames();
    EXPECT_EQ(Probe::Read(), "good.frame good.late");
    ExpectError("Probe on bad");
}

TEST_F(Lifecycle, ReparentingKeepsThePlaceAskedForAndFollowsTheNewParentsActivity) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPlacement({10, 0, 0}, FromEuler(0, 90, 0), Vec3(2));
    const auto child = Make("child");
    child->Host().SetPosition({10, 0, -4});
    child->Host().SetParent(parent);
    // The offset of (0, 0, -4) is halved by the parent's scale, and the yaw of 90 turns the
    // parent's x axis to -z, which gives (2, 0, 0). Position and facing in the world stay as they
    // were.
    EXPECT_LT(glm::distance(child->Host().LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->Host().Forward(), axis::forward), 1e-5f);

    parent->SetLocalPosition({0, 1, 0});
    EXPECT_LT(glm::distance(child->Host().Position(), Vec3(0, 1, -4)), 1e-5f);
    EXPECT_LT(glm::length(TransformPoint(child->Host().WorldToLocal(), {0, 1, -4})), 1e-5f);
    EXPECT_THROW(parent->SetParent(&child->Host()), std::logic_error);

    parent->SetActive(false);
    Probe::Read();
    child->Host().SetParent({});
    EXPECT_EQ(Probe::Read(), "child.enable");
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        void OnFixedStep() override { total += Time::Delta(); }
        float total = 0;
    };
    const auto counter = SceneObject::Create("counter")->AddComponent<Counter>();
    Time::SetScale(0.5f);
    Seconds(2);
    EXPECT_NEAR(counter->total, 1, Time::defaultFixedSeconds * 1.01);
    EXPECT_NEAR(Time::Now(), 1, 1e-6);
    EXPECT_NEAR(Time::Unscaled(), 2, 1e-6);
}

// What a deferred call sends is then never answered in time for the same frame, however quick the answer.
TEST_F(Lifecycle, ADeferredCallRunsOnceTheNextFrameHasBegun) {
    const auto a = Make("a");
    a->noteFrames = true;
    Frames();
    Probe::Read();
    Engine::On(FramePhase::Begin).Add(this, [] { Probe::diary.emplace_back("begin"); });
    Engine::Defer({this, [] { Probe::diary.emplace_back("deferred"); }});
    EXPECT_EQ(Probe::Read(), "");
    Frames();
    EXPECT_EQ(Probe::Read(), "begin deferred a.frame a.late");
}

}  // namespace
}  // namespace engine
