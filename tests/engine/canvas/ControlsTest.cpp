/*
 * Drives buttons, lists, toggles, sliders, dropdowns and text inputs with simulated pointer and
 * key input and checks what they report. Tests build a canvas from markup with Show, then either
 * send raw events and run frames themselves or let the Finger do both. Counted buttons share one
 * clicks total, which runs on through a test. Later tests cover the router's rules for blocked,
 * handed over and interrupted fingers.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/PointerRouter.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/system/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Finger.h"

namespace engine {
namespace {

/// Held while a finger is on it, as a stick is.
class Grip final : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { held = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { held = false; }
    // Accepts the drag, so that dragging can become true once the finger moves.
    bool OnPrepareDrag(const PointerEvent& /*event*/) override { return true; }
    void OnBeginDrag(const PointerEvent& /*event*/) override { dragging = true; }
    void OnEndDrag(const PointerEvent& /*event*/) override { dragging = false; }

    bool held = false;
    bool dragging = false;

    VANTEL_FIELDS(Grip, Component);
};

class Controls : public EngineTest {
protected:
    /// One canvas unit is one pixel.
    Controls() {
        Screen::SetSize(1920, 1080);
        // Registered by type so that markup can create a Grip by name.
        ComponentTypes::Add<Grip>();
    }

    void Show(std::string_view objects) {
        // The CanvasGroup on the root lets a test switch off interaction for everything below it.
        // The frame afterwards lets the new objects settle before input arrives.
        root = Spawn(fmt::format(R"(<Object anchor="stretch"><Canvas/><CanvasGroup/>{}</Object>)", objects));
        Frames();
    }

    template <class T>
    Ref<T> Get(std::string_view name) const {
        return root->FindDescendant(name)->GetComponent<T>();
    }

    Ref<Button> CountedButton(std::string_view name) {
        Get<Button>(name)->onClick.Add(this, [this] { ++clicks; });
        return Get<Button>(name);
    }

    Ref<ScrollView> ShowList() {
        // The content is 2400 high in a view of 400, which leaves 2000 to scroll. It carries a
        // Button too, so the same press may become either a click or a drag.
        Show(R"(<Object name="list" anchor="center" size="400 400"><Graphic/><RectMask/>
            <ScrollView content="@content" horizontal="false"/>
            <Object name="content" anchor="top" size="400 2400"><Graphic/><Button/></Object></Object>)");
        return Get<ScrollView>("list");
    }

    const Vec2 middle{960, 540};
    Ref<SceneObject> root;
    Finger finger{[this] { Frames(); }};
    int clicks = 0;
};

TEST_F(Controls, AClickNeedsDownAndUpOnAButtonThatCanBeUsed) {
    // The button has no graphic of its own; a press hits the child "face" and is passed up to it.
    Show(
        R"(<Object name="go" anchor="center" size="200 100"><Button/><Object name="face"><Graphic/></Object></Object>)");
    const auto button = CountedButton("go");
    // Down and up are both queued before a frame runs, so the router must not look only at the
    // pointer's latest state.
    RawInput::Send(RawPointer{RawPointer::Phase::Down, RawPointer::mouseId, middle});
    RawInput::Send(RawPointer{RawPointer::Phase::Up, RawPointer::mouseId, middle});
    Frames(2);
    EXPECT_EQ(clicks, 1) << "a tap between two frames";

    // None of the following may click: leaving the button before release, entering it after the
    // press, a button or a group that is not interactable, and a block that arrives during a
    // press. The count therefore stays at 1.
    finger.Fling(middle, {100, 100});
    finger.Fling({100, 100}, middle);
    button->SetInteractable(false);
    finger.Tap(middle);
    button->SetInteractable(true);
    root->GetComponent<CanvasGroup>()->SetInteractable(false);
    finger.Tap(middle);
    root->GetComponent<CanvasGroup>()->SetInteractable(true);
    finger.Press(middle);
    // Blocking must also drop the press already begun, or the button would remain pressed after
    // the release.
    PointerRouter::SetBlocked(true);
    finger.Release();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ATapAfterAnUpThatWasLostIsANewTap) {
    Show(R"(<Object name="go" anchor="center" size="200 100"><Graphic/><Button/></Object>)");
    CountedButton("go");
    for (const int id : {RawPointer::mouseId, 0}) {
        RawInput::Send(RawPointer{RawPointer::Phase::Down, id, {100, 100}});
        Frames(3);
        // A second Down for the same id with no Up between them. The old press at 100, 100 must be
        // given up and a new one begun here, or the Up would not click the button.
        RawInput::Send(RawPointer{RawPointer::Phase::Down, id, middle});
        RawInput::Send(RawPointer{RawPointer::Phase::Up, id, middle});
        Frames(4);
        // Neither the mouse nor the touch may leave a finger counted as still down.
        EXPECT_EQ(Input::TouchCount(), 0) << id;
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, AWindowMayCloseItselfInItsOwnClickAndTakesNoSecondFinger) {
    Show(R"(<Object name="close" anchor="center" size="200 100"><Graphic/><Button/></Object>)");
    // Runs beside the counting listener: it destroys the button's own tree during the click and
    // then throws. The router must survive both, and the error is reported instead of reaching the
    // test.
    CountedButton("close")->onClick.Add(this, [this] {
        root->Destroy();
        throw std::runtime_error("closing went wrong");
    });
    for (const auto phase : {RawPointer::Phase::Down, RawPointer::Phase::Up}) {
        // Both fingers press and lift on the same button, but only the first may use it, so one
        // click is counted.
        for (const int id : {0, 1}) RawInput::Send(RawPointer{phase, id, middle});
        Frames();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(root);
    ExpectError("closing went wrong");
}

TEST_F(Controls, F1StandsForThreeFingers) {
    RawInput::Send(RawKey{Key::F1});
    Frames();
    EXPECT_EQ(Input::TouchCount(), 3);
    RawInput::Send(RawKey{Key::F1, false});
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Controls, ADragScrollsInsteadOfClickingAndCoastsOn) {
    const auto list = ShowList();
    CountedButton("content");
    // Five units are too short a way to begin a drag, so the press remains a click.
    finger.Fling(middle, middle + Vec2(0, 5));
    EXPECT_EQ(clicks, 1) << "a slip is still a tap";

    finger.Fling(middle, middle + Vec2(50, 100));
    // Taken right after the release; what the content travels beyond this is coasting, which must
    // end with a velocity of exactly zero. The sideways 50 of the fling has no effect because
    // horizontal is off.
    const float atRelease = list->Content()->AnchoredPosition().y;
    Seconds(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list->Content()->AnchoredPosition().y, atRelease + 150);
    EXPECT_EQ(list->Content()->AnchoredPosition().x, 0);
    EXPECT_EQ(list->Velocity(), Vec2(0));
}

TEST_F(Controls, AListSpringsBackFromItsEdgeAndReportsEveryChange) {
    const auto list = ShowList();
    finger.Press(middle);
    finger.MoveTo(middle - Vec2(0, 300), 10);
    // The list starts at its top, so pulling down 300 goes past the edge and the content follows
    // only part of the way.
    EXPECT_THAT(list->Content()->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    finger.Release();
    Seconds(2);
    // Normalized y is 1 at the top and 0 at the bottom.
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-4);

    int changes = 0;
    list->onValueChanged.Add(this, [&] { ++changes; });
    Frames(3);
    EXPECT_EQ(changes, 0);
    // Growing the content changes the scroll range, which must be reported once and not again in
    // each frame at rest.
    list->Content()->SetSize(Vertical, 3000);
    Frames(3);
    EXPECT_EQ(changes, 1);

    list->SetNormalizedPosition(Vertical, 0.5f);
    // Half of the range: (3000 - 400) / 2 = 1300.
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 1300, 0.01);
    // A wheel event carries no position, so the pointer must first be moved over the list.
    RawInput::Send(RawPointer{RawPointer::Phase::Move, RawPointer::mouseId, middle});
    RawInput::Send(RawWheel{{0, -1}});
    Seconds(1);
    EXPECT_GT(list->Content()->AnchoredPosition().y, 1500);
}

TEST_F(Controls, TogglesOfAGroupKeepOneOn) {
    // The toggles are 80 wide and 100 apart, so a tap meets just one of them.
    Show(R"(<Object name="group"><ToggleGroup/>
        <Object name="t{n}" repeat="2" anchor="center" size="80 80" offset="{i}00 0">
          <Graphic/><Toggle group="@group" onObject="@mark"/><Object name="mark"/></Object></Object>)");
    // The second tap on t2 would switch a lone toggle off; the group refuses, since none would be
    // left on. Tapping t2 also turns t1 off and hides its mark.
    for (const char* name : {"t1", "t2", "t2"}) finger.Tap(*root->FindDescendant(name));
    EXPECT_FALSE(Get<Toggle>("t1")->IsOn());
    EXPECT_TRUE(Get<Toggle>("t2")->IsOn());
    EXPECT_FALSE(root->FindChild("group/t1/mark")->IsActive());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"(<Object name="slider" anchor="center" size="400 40"><Graphic/>
        <Slider maxValue="8" wholeNumbers="true" fill="@fill"/><Object name="fill"/></Object>)");
    finger.Press(middle + Vec2(90, 0));
    // The slider spans x 760 to 1160. The finger at 1050 is 290 / 400 = 0.725 along, times 8 is
    // 5.8, rounded to 6. The fill then takes 6 / 8 of 400, which is 300.
    EXPECT_EQ(Get<Slider>("slider")->Value(), 6);
    EXPECT_FLOAT_EQ(Get<RectTransform>("fill")->Width(), 300);
    // Far outside the slider the press still holds, and the value is clamped to the minimum.
    finger.MoveTo({0, 0});
    EXPECT_EQ(Get<Slider>("slider")->Value(), 0);
}

TEST_F(Controls, ADropdownListsItsOptionsAndTakesOne) {
    Show(R"(<Object name="choice" anchor="center" size="300 60"><Graphic/>
        <Dropdown options="elk boar fox" caption="@caption" list="@list" item="@item"/>
        <Object name="caption"><Text/></Object>
        <Object name="list" active="false" anchor="bottom" pivot="top" size="300 180"><VerticalLayoutGroup/>
          <Object name="item" active="false" size="300 60"><Graphic/><Button/><Object><Text/></Object></Object>
        </Object></Object>)");
    // Opening the list makes an entry from the inactive item for each option, named after it, so
    // that "fox" can be found. Values count from zero, and choosing one removes the entries again.
    finger.Tap(middle);
    finger.Tap(*root->FindDescendant("fox"));
    EXPECT_EQ(Get<Dropdown>("choice")->Value(), 2);
    EXPECT_EQ(Get<Text>("caption")->GetText(), "fox");
    EXPECT_FALSE(root->FindDescendant("fox"));
}

TEST_F(Controls, ATextInputEditsByCharactersWhileItHasTheKeyboard) {
    Show(
        R"(<Object name="name" anchor="center" size="600 60"><Graphic/><TextInput textComponent="@text" characterLimit="4"/>
        <Object name="text"><Text/></Object></Object>)");
    const auto input = Get<TextInput>("name");
    std::string ended;
    input->onEndEdit.Add(this, [&](const std::string& text) { ended = text; });
    finger.Tap(middle);
    // The newline is dropped and the limit of 4 cuts the text to "Bäre". Left puts the caret
    // before the "e", Backspace removes the "r", then "ö" fits and "!" does not, leaving "Bäöe".
    // Letters of two bytes count as one character.
    for (const RawEvent& event :
         std::vector<RawEvent>{RawText{"Bär\nen"}, RawKey{Key::Left}, RawKey{Key::Backspace}, RawText{"ö!"}}) {
        RawInput::Send(event);
    }
    Frames();
    // Tapping elsewhere ends the edit, so the Backspace that follows must change nothing.
    finger.Tap({10, 10});
    RawInput::Send(RawKey{Key::Backspace});
    Frames();
    EXPECT_EQ(ended, "Bäöe");
    EXPECT_EQ(Get<Text>("text")->GetText(), "Bäöe");
}

TEST_F(Controls, TheGateStopsADragThatIsUnderWay) {
    Show(R"(<Object name="view" size="400 250"><Graphic/><ScrollView content="@content" horizontal="false"/>
        <Object name="content" size="400 2000" anchor="top"/></Object>)");
    finger.Press(middle);
    for (const float rise : {30.0f, 60.0f}) finger.MoveTo(middle + Vec2(0, rise));
    const Vec2 reached = root->FindDescendant("content")->GetComponent<RectTransform>()->AnchoredPosition();
    EXPECT_GT(reached.y, 0);
    PointerRouter::SetBlocked(true);
    finger.MoveTo(middle + Vec2(0, 110));
    // Exact equality: blocked, the content must neither follow the finger nor coast on.
    EXPECT_EQ(root->FindDescendant("content")->GetComponent<RectTransform>()->AnchoredPosition(), reached);
}

TEST_F(Controls, AFingerHeldOnNothingGoesToTheControlThatComesUpUnderIt) {
    Show(R"(<Object name="below" anchor="center" size="200 100"><Graphic/><Button/></Object>
        <Object name="late" anchor="center" size="200 100" active="false"><Graphic/><Button/></Object>)");
    const Ref<SceneObject> late = root->FindDescendant("late");
    // With "below" hidden the finger comes down on nothing, and only such a finger can be handed
    // over later.
    root->FindDescendant("below")->SetActive(false);
    finger.Press(middle);
    EXPECT_FALSE(PointerRouter::HandHeldFingerTo(late)) << "nothing there yet";
    late->SetActive(true);
    Frames();
    const auto button = CountedButton("late");
    EXPECT_FALSE(button->IsPressed()) << "not of itself";
    // The handover acts as a press: the button is pressed at once, and the later release clicks
    // it.
    EXPECT_TRUE(PointerRouter::HandHeldFingerTo(late));
    EXPECT_TRUE(button->IsPressed());
    EXPECT_FALSE(PointerRouter::HandHeldFingerTo(late)) << "it has the finger already";
    finger.Release();
    EXPECT_EQ(clicks, 1);

    // A finger that came down on something keeps it, even when another control comes up over it.
    late->SetActive(false);
    root->FindDescendant("below")->SetActive(true);
    Frames();
    finger.Press(middle);
    late->SetActive(true);
    Frames();
    EXPECT_FALSE(PointerRouter::HandHeldFingerTo(late));
    EXPECT_TRUE(Get<Button>("below")->IsPressed());
    finger.Release();
    // "below" has no counting listener, so an unchanged count shows that "late" did not get the
    // click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AControlHiddenOrSwitchedOffWhileHeldHearsTheFingerGo) {
    Show(R"(<Object name="stick" anchor="center" size="200 200"><Graphic/><Grip/></Object>)");
    const Ref<SceneObject> stick = root->FindDescendant("stick");
    const auto grip = Get<Grip>("stick");
    // Each entry turns the control off or on in its own way; turning it on again readies it for
    // the next round.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> ways{
        {"its object hidden", [&](bool on) { stick->SetActive(on); }},
        {"a parent hidden", [&](bool on) { root->SetActive(on); }},
        {"the control switched off", [&](bool on) { grip->SetEnabled(on); }},
    };
    for (const auto& [way, turn] : ways) {
        finger.Press(middle);
        finger.MoveTo(middle + Vec2(60, 0));
        // Asserted, because the checks below would mean nothing if the grip had never been held
        // and dragged.
        ASSERT_TRUE(grip->held && grip->dragging) << way;
        turn(false);
        Frames();
        // Lifted while the control is off, when it could no longer receive this release; it must
        // have been told before.
        finger.Release();
        turn(true);
        Frames();
        EXPECT_FALSE(grip->held) << way;
        EXPECT_FALSE(grip->dragging) << way;
    }
}

}  // namespace
}  // namespace engine
