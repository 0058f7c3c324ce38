/*
 * Plays animation controllers written as inline XML on a small object and checks the values,
 * events and states that result. The fixture spawns the object, the tests set parameters and
 * advance time by frames or by one direct update, and a recording component shows what the
 * animator wrote and called. Later tests cover controllers that build on others, faulty files,
 * root motion from a model and the timeline director. Frames are a sixtieth of a second, so 30 of
 * them make half a second.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TimelineDirector.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Something to animate, which writes down what is called on it.
class Puppet : public Component {
public:
    // Also keeps the level of that moment, which shows whether an event sees the values of its own
    // time or those at the end of the step.
    void Note(const std::string& text) {
        notes.push_back(text);
        levelAtNote = level;
    }
    // Deactivates the animated object from inside an event, while the animator is still in the
    // middle of its update.
    void Leave() { Host().SetActive(false); }
    void Trip() { throw std::runtime_error("tripped"); }
    // Counts the writes, so that a test can tell an animator that has come to rest from one that
    // keeps writing the same value.
    void OnFieldsChanged() override { ++changes; }

    float level = 0;
    Color color;
    std::string label;
    std::vector<std::string> notes;
    float levelAtNote = 0;
    int changes = 0;

    VANTEL_FIELDS(Puppet, Component, level, color, label);
    VANTEL_METHODS(Puppet, Note, Leave, Trip);
};

/// Chooses the motion of the state it is attached to.
class Chooser : public StateBehaviour {
public:
    // Sets the blend parameter during entry and calls back into the running animator, so the
    // update has to bear being entered again from a behaviour.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetFloat("Id", choice);
        animator.Update(0);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { left = state.name; }

    float choice = 0;
    std::string left;

    VANTEL_RECORD(Chooser, choice);
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        ComponentTypes::Add<Puppet>();
        StateBehaviours::Add<Chooser>();
    }

    // The authored level 5 and child position 1 2 3 are the rest values that the tests calculate
    // from. A second call spawns a new object and points all four references at it.
    void Play(const std::string& attributes, const std::string& body) {
        object = Spawn("<Object><Puppet level='5'/><Object name='child' position='1 2 3'/><Animator><controller " +
                       attributes + ">" + body + "</controller></Animator></Object>");
        puppet = object->GetComponent<Puppet>();
        animator = object->GetComponent<Animator>();
        child = object->FindChild("child");
    }

    Ref<SceneObject> object;
    Ref<SceneObject> child;
    Ref<Puppet> puppet;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TracksDriveEveryKindOfValueAndEndExactly) {
    Play("", R"(<Track level="1: 0.7" alpha="0: 0, 1: 1 InQuad" label="0: first, 0.75: second"/>
                <Track at="child" add="true" position="0: 0 -10, 1: 0 0"/>
                <Track at="child" active="0: false, 0.5: true" rotation.z="0: 0, 1: 360" scale="0: 3, 1: rest"/>)");
    Frames();
    EXPECT_FALSE(child->IsActive());
    Frames(29);
    EXPECT_NEAR(puppet->level, 2.85f, 1e-3f);
    EXPECT_NEAR(puppet->color.a, 0.25f, 1e-3f);
    EXPECT_EQ(puppet->label, "first");
    EXPECT_NEAR(glm::distance(child->LocalPosition(), Vec3(1, -3, 3)), 0, 1e-3f);
    EXPECT_NEAR(child->LocalEuler().z, 180, 0.1f);
    Frames(30);
    // Exact comparison is meant: the last key's value has to be written as it stands, not as the
    // result of an interpolation.
    EXPECT_EQ(puppet->level, 0.7f);
    EXPECT_EQ(puppet->label, "second");
    EXPECT_TRUE(child->IsActive());
    EXPECT_EQ(child->LocalScale(), Vec3(1));

    const int changes = puppet->changes;
    Frames(5);
    EXPECT_EQ(puppet->changes, changes) << "a finished clip must not keep dirtying its targets";
}

// A single update of 999 seconds has to visit the states one after another, carrying the unused
// time over, rather than jump to the last.
TEST_F(AnimatorTest, OneLongStepRunsThroughEveryTransitionAndEvent) {
    Play("flags='Open'", R"x(
        <State name="A" next="B"><Track level="0: 0, 2: 8"/><Event time="0" call="Note(a0)"/><Event call="Note(a1)"/></State>
        <State name="B" length="1"><Event time="50%" call="Trip"/><Event call="Note(b)"/><Go to="C" when="Open" after="1"/></State>
        <State name="C" next="D"><Event call="Note(c)"/></State>
        <State name="D"><Track level="0: 0, 4: 4"/><Event time="3" call="Note(d)"/></State>)x");
    // The exception from Trip is reported and ends neither the step nor the events after it.
    ExpectError("tripped");
    animator->SetBool("Open", true);
    animator->Update(999);
    EXPECT_THAT(puppet->notes, ElementsAre("a0", "a1", "b", "c", "d"));
    // D climbs by 1 a second, so its event at 3 seconds must see 3, although the same update ends
    // at 4.
    EXPECT_EQ(puppet->levelAtNote, 3);
    EXPECT_EQ(puppet->level, 4);
    EXPECT_TRUE(animator->IsInState("D"));
}

// Two is set before One, and one frame serves both in that order, which leaves the animator in
// One. Served in the order of declaration, it would end in Two.
TEST_F(AnimatorTest, TriggersAreServedInOrderAndFlagsEachTimeTheyComeTrue) {
    Play("triggers='One Two' flags='On'", R"x(
        <State name="Rest"/>
        <State name="One" on="One"><Event call="Note(one)"/></State>
        <State name="Two" on="Two"/>
        <State name="On" on="On" next="Rest"><Event call="Note(on)"/></State>)x");
    animator->SetTrigger("Two");
    animator->SetTrigger("One");
    Frames();
    EXPECT_TRUE(animator->IsInState("One"));
    animator->SetTrigger("One");
    animator->SetTrigger("Two");
    animator->ResetTrigger("Two");
    Frames();
    // The flag starts its state when it turns true, not while it stays true: the second true adds
    // no note, and the one after false does.
    for (const bool on : {true, true, false, true}) {
        animator->SetBool("On", on);
        Frames(2);
    }
    EXPECT_THAT(puppet->notes, ElementsAre("one", "one", "on", "on"));

    ExpectError("no trigger \"Three\"");
    animator->SetTrigger("Three");
}

// Grow is left after a tenth of a second, and Loop does not drive the scale, so the scale goes
// straight to its final 2 instead of stopping halfway.
TEST_F(AnimatorTest, ValuesThatTheNextStateLeavesAloneSettle) {
    Play("triggers='Loop Stop Restore'", R"(
        <State name="Grow"><Track at="child" scale="0: 0, 1: 2"/></State>
        <State name="Loop" on="Loop" loop="true"><Track level="0: 1, 1: 1"/></State>
        <State name="Stop" on="Stop" fade="1"/>
        <State name="Restore" on="Restore" restore="true"/>)");
    Frames(6);
    animator->SetTrigger("Loop");
    Frames();
    EXPECT_EQ(child->LocalScale(), Vec3(2));
    animator->SetTrigger("Stop");
    Frames(30);
    // The looping state's level goes back to its rest value over the fade of one second: halfway
    // from 1 to 5 is 3.
    EXPECT_NEAR(puppet->level, 3, 1e-3f);
    Frames(31);
    EXPECT_EQ(puppet->level, 5);
    // The scale has stayed at 2 through Loop and Stop; a state with restore brings it back to the
    // value from before the animation.
    animator->SetTrigger("Restore");
    Frames();
    EXPECT_EQ(child->LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, DeactivationResetsUnlessTheStateIsKept) {
    for (const bool keep : {false, true}) {
        Play("flags='Aim'", R"x(<State name="Rest"/>
            <State name="Aim" on="Aim"><Track level="0: 0, 1: 1"/><Event time="0.5" call="Leave"/><Event call="Note(end)"/></State>)x");
        animator->SetKeepsStateWhenInactive(keep);
        animator->SetBool("Aim", true);
        animator->Update(999);
        EXPECT_EQ(puppet->level, keep ? 0.5f : 5);
        EXPECT_TRUE(puppet->notes.empty());
        object->SetActive(true);
        Seconds(1);
        EXPECT_EQ(animator->GetBool("Aim"), keep);
        EXPECT_EQ(puppet->notes.size(), keep ? 1 : 0);
    }
}

TEST_F(AnimatorTest, BehavioursBlendsScrubbingAndLayersWorkTogether) {
    Play("triggers='Scrub' floats='Id At=0.25'", R"(
        <State name="Pick" blend="Id"><Chooser choice="1.5"/>
          <Motion at="0"><Track level="100"/></Motion><Motion at="1"><Track level="10"/></Motion>
          <Motion at="2"><Track level="20"/></Motion></State>
        <State name="Scrub" on="Scrub" scrub="At"><Track level="0: 0, 2: 40"/></State>
        <Layer name="Extra" additive="true" weight="0"><State name="Add"><Track level="0: 1, 1: 5"/></State></Layer>)");
    animator->Update(0);
    // Id 1.5 lies midway between the motions at 1 and 2, so level is (10 + 20) / 2. The motion at
    // 0 has a value of 100 so that any share of it would show.
    EXPECT_EQ(puppet->level, 15);
    animator->SetTrigger("Scrub");
    Seconds(2);
    // A scrubbed state takes its position from the parameter, not from the clock: 0.25 of the
    // track is 10, even after two seconds.
    EXPECT_EQ(puppet->level, 10);
    EXPECT_EQ(animator->GetBehaviour<Chooser>()->left, "Pick");
    animator->SetLayerWeight(animator->LayerIndex("Extra"), 0.5f);
    Frames();
    // An additive layer contributes its change since its first key: (5 - 1) * 0.5 = 2 on top of
    // 10. It has run to its end while its weight was still 0.
    EXPECT_EQ(puppet->level, 12);
}

// The state of the same name extends the inherited one: both events are called and alpha still
// comes from the base's clip, while its own level 2 wins over the clip's 1. The unscaled setting
// is inherited too, or nothing would move at time scale 0.
TEST_F(AnimatorTest, AControllerBuildsOnAnother) {
    WriteAsset("controllers/Base.xml", R"x(<Controller triggers="Hide" unscaled="true">
        <Clip name="fade"><Track alpha="0.5: 0" level="1"/><Track at="absent" optional="true" scale="2"/></Clip>
        <State name="Rest"/><State name="Hide" on="Hide" clip="fade"><Event time="0" call="Note(base)"/></State>
        </Controller>)x");
    Play("base='Base' triggers='More'", R"x(<State name="Hide"><Track level="2"/><Event call="Note(own)"/></State>)x");
    Time::SetScale(0);
    animator->SetTrigger("Hide");
    Seconds(0.5);
    EXPECT_THAT(puppet->notes, ElementsAre("base", "own"));
    EXPECT_EQ(puppet->level, 2);
    EXPECT_EQ(puppet->color.a, 0);
    EXPECT_EQ(animator->ParameterCount(), 2);
}

TEST_F(AnimatorTest, MistakesFailTheLoadWithFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Track at='nobody' scale='1'/>", "nobody"},
        {"<Track Puppet.height='1'/>", "Puppet.height"},
        {"<Track level='1 2'/>", "that many numbers"},
        {"<Track level='high'/>", "high"},
        {"<Track level='1: 1 OutBak'/>", "OutBak"},
        {"<Track level='1: 1, 0.5: 2'/>", "out of order"},
        {"<Event call='Dance'/>", "Dance"},
        {"<State name='A' on='Never'/>", "Never"},
        {"<State name='A' next='B'/>", "\"B\""},
        {"<State name='A' clip='gone'/>", "gone"},
        {"<State name='A'><Stranger/></State>", "Stranger"},
    };
    int count = 0;
    for (const auto& [body, message] : mistakes) {
        const std::string name = "Broken" + std::to_string(++count);
        WriteAsset("controllers/" + name + ".xml", std::string("<Controller>\n") + body + "\n</Controller>");
        EXPECT_THAT([&] { Spawn("<Object><Puppet/><Animator controller='" + name + "'/></Object>"); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(name + ".xml:2"), HasSubstr(message))));
    }
}

// Neither state takes any time, so following the transitions would never end. The animator reports
// this and disables itself, which is why three frames give one error.
TEST_F(AnimatorTest, StatesThatHandOverInACircleStopTheAnimatorOnce) {
    Play("", "<State name='A' next='B'/><State name='B' next='A'/>");
    ExpectError("circle");
    Frames(3);
    EXPECT_FALSE(animator->IsEnabled());
}

// The object is turned by 90 degrees, so the walk leads along x, and its scale of 2 doubles the
// stride. By then 0.6 + 9.4 = 10 seconds have passed, at 0.89 units a second before scaling.
TEST_F(AnimatorTest, AModelsClipMovesItsBonesAndItsRootMotionTheObject) {
    object = Spawn(R"(<Object use="cervus_canadensis.glb" rotation="0 90 0" scale="2"><Animator applyRootMotion="true">
        <controller model="cervus_canadensis" rootBone="Root" clip="Walk" loop="true"/></Animator></Object>)");
    animator = object->GetComponent<Animator>();
    const auto foot = object->FindDescendant("BL_Foot");
    Frames(6);
    const Vec3 planted = foot->Position();
    Frames(30);
    EXPECT_LT(glm::distance(foot->Position(), planted), 0.02f) << "a planted foot stands still while the body walks on";
    animator->Update(9.4f);
    EXPECT_NEAR(object->Position().x, 10 * 2 * 0.89f, 0.2f);
    // The root bone stays at its origin because its movement has been handed to the object;
    // keeping both would move the body twice.
    EXPECT_EQ(object->FindDescendant("Root")->LocalPosition(), Vec3(0));

    const Vec3 before = object->Position();
    float offered = 0;
    // With a subscriber, the animator offers the new position and leaves the object where it is.
    // Each call therefore gives one frame's step from the same place, and the steps add up to a
    // second's walk.
    animator->onRootMotion.Add(this, [&] { offered += animator->RootPosition().x - before.x; });
    Seconds(1);
    EXPECT_EQ(object->Position(), before);
    EXPECT_NEAR(offered, 2 * 0.89f, 0.03f);
}

// Nothing is written before Play, which applies the values of time 0 at once, without waiting for
// a frame. The director stops by itself when its second is over.
TEST_F(AnimatorTest, ATimelineWaitsToBePlayedAndRaisesItsSignal) {
    object = Spawn(R"x(<Object><Puppet/><TimelineDirector><controller>
        <Track level="0: 1, 1: 2"/><Event time="0.5" call="Note(signal)"/></controller></TimelineDirector></Object>)x");
    puppet = object->GetComponent<Puppet>();
    const auto director = object->GetComponent<TimelineDirector>();
    Seconds(1);
    EXPECT_EQ(puppet->level, 0);
    director->Play();
    EXPECT_EQ(puppet->level, 1);
    EXPECT_TRUE(director->IsPlaying());
    Seconds(1);
    EXPECT_THAT(puppet->notes, ElementsAre("signal"));
    EXPECT_FALSE(director->IsPlaying());
}

}  // namespace
}  // namespace engine
