/*
 * Tests a list that gives scene objects only to rows in view and takes them back as rows leave.
 * The base fixture builds a view from markup, fills its group with integers and reads back which
 * rows hold objects and where they sit on screen. One derived fixture adds a show animation, the
 * other an anchoring scroll rect with a selection. Filling lays the list out at once, while
 * scrolling and deferred selections need a frame. Expected boxes follow from 100 x 100 rows in a
 * 400 x 250 view.
 */
#include <numeric>

#include "core/input/InputManager.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/Finger.h"
#include "tests/support/UiTest.h"
#include "ui/elements/SetupableElement.h"
#include "ui/lists/VirtualElementScrollSelection.h"
#include "ui/lists/VirtualElementShowAnimation.h"

namespace vantel {
namespace {

using testing::ElementsAre;

class Row : public SetupableElement<int> {
public:
    static constexpr std::string_view templatePath = "Row";

    VANTEL_FIELDS(Row, Component);
};

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class VirtualList : public CanvasTestOn<UiTest> {
protected:
    VirtualList() {
        ComponentTypes::Add<Row>();
        WriteAsset("templates/Row.xml", R"(<Object size="100 100"><Graphic/><Button/><Row/></Object>)");
        StartGame();
    }

    /// A view of 400 x 250 in the middle of the screen: from (300, 125) to (700, 375).
    void ShowList(std::string_view onContent,
                  std::string_view onView = R"(<ScrollView content="@content" horizontal="false"/>)") {
        Show(fmt::format(R"(<Object name="view" size="400 250"><Graphic/><RectMask/>{}
            <Object name="content" size="400 250" anchor="top"><VirtualElementGroup/>{}</Object></Object>)",
                         onView, onContent));
        group = &The<VirtualElementGroup>("content");
    }

    // Replaces the content with the numbers from 0 to count - 1, so an element's index equals its
    // data until something is removed. The notification lays the list out before it returns, which
    // is why tests can look at the result without a frame between.
    void Fill(int count, const ElementInitializer<int>& initialize = {}) {
        group->Clear();
        group->AddWithSetupable<Row>(Numbers(count), initialize);
        group->NotifyElementListChanged();
    }

    // Objects are reused, so their order below the group says nothing about the list; sorting
    // makes the result comparable.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const Ref<Row>& row : group->GetComponentsInChildren<Row>()) shown.push_back(row->Model());
        std::ranges::sort(shown);
        return shown;
    }

    Rect BoxOf(int index) const { return Canvases::ScreenRect(*group->Elements().at(index)->Rectangle()); }

    // Positive distances push the rows up and bring higher indices into view, without a finger or
    // momentum.
    void ScrollBy(float distance) {
        group->Content()->SetAnchoredPosition(group->Content()->AnchoredPosition() + Vec2(0, distance));
        Frames();
    }

    Ref<VirtualElementGroup> group;
    Finger finger{[this] { Frames(); }};
    std::vector<std::string> heard;
};

TEST_F(VirtualList, OnlyVisibleRowsHoldObjectsAndScrollingReusesThem) {
    ShowList("<VerticalVirtualElementLayout/>");
    Fill(1000);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    EXPECT_THAT(BoxOf(0), IsBox(450, 275, 550, 375));

    // Row 0 now spans y 375 to 475 and only meets the view's top at 375; row 3 has risen to 75 to
    // 175.
    ScrollBy(100);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3)) << "touching the edge counts";
    const Ref<SceneObject> first = group->Elements()[0]->Object();
    // At 160 in all, row 0 starts at 435 and is out, while row 4 spans 35 to 135 and reaches above
    // the view's bottom at 125. It gets the object that row 0 gave up.
    ScrollBy(60);
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(group->Elements()[4]->Object(), first);

    finger.Fling({500, 150}, {500, 350}, 5);
    Seconds(1);
    EXPECT_GT(Shown().front(), 5);
    // However far the fling went, four objects are enough: a view 250 high meets at most four rows
    // of 100, edges included.
    EXPECT_EQ(group->Host().ChildCount(), 4);

    Fill(1000);
    Seconds(0.5);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    // The removal renumbers the rows behind it: data 2 becomes index 1 and moves up into the gap.
    group->RemoveVirtualElement(group->Elements()[1].get());
    group->Revalidate(false);
    EXPECT_THAT(Shown(), ElementsAre(0, 2, 3));
    EXPECT_THAT(BoxOf(1), IsBox(450, 175, 550, 275));
}

TEST_F(VirtualList, ListenersHearOfAnObjectInOrderAndATemplateIsMeasuredOnce) {
    ShowList("<VerticalVirtualElementLayout/>");
    const auto note = [this](std::string word) {
        return [this, word](Ref<VirtualElementGroup>, Ref<VirtualElement> item, Ref<SceneObject>) {
            // The question mark sets calls made for measuring apart from those for a row's real
            // appearance.
            heard.push_back(fmt::format("{} {}{}", word, item->data.As<int>(), item->IsDuringMeasure() ? "?" : ""));
        };
    };
    group->OnElementCreated.Add(this, note("new"));
    group->OnElementSetup.Add(this, note("group"));
    group->OnElementReleased.Add(this, note("released"));
    Fill(2, [&](int, VirtualElement& item) {
        item.OnCreated.Add(this, note("created"));
        item.OnSetup.Add(this, note("item"));
    });
    group->Clear();
    // Row 0 is created, set up and released once for measuring. Its object is then reused, so the
    // real setup brings no second "new" or "created". Row 1 needs an object of its own but is not
    // measured, as both rows share a template. Clear gives the objects back from the last row to
    // the first.
    EXPECT_THAT(heard, ElementsAre("new 0?", "item 0?", "created 0?", "group 0?", "released 0?", "item 0", "group 0",
                                   "new 1", "item 1", "created 1", "group 1", "released 1", "released 0"));
}

TEST_F(VirtualList, SurvivesListenersThatFailOrChangeIt) {
    ShowList("<VerticalVirtualElementLayout/>");
    group->OnElementListChanged.Add(this, [] { throw std::runtime_error("broken screen"); });
    EXPECT_THROW(Fill(5), std::runtime_error);
    // Takes the place of the throwing listener. It announces a change from within the
    // announcement, so the group has to keep the two from calling each other without end.
    group->OnElementListChanged.Set(this, [this] { group->NotifyElementListChanged(); });
    Fill(2);
    group->AddWithSetupable<Row>(std::vector{7});
    Frames();
    EXPECT_THAT(Shown(), ElementsAre(0, 1)) << "an item that was not announced has no place";

    const Ref<SceneObject> held = group->Elements()[0]->Object();
    group->PeekElementSceneObject(*group->Elements()[0], [&](SceneObject& lent) { EXPECT_NE(held, &lent); });
    EXPECT_EQ(group->Elements()[0]->Object(), held);

    Fill(50, [this](int number, VirtualElement& item) {
        // Row 4 is out of view at first, so this runs during the scroll below, while the group is
        // setting rows up. The refill discards the very list being laid out, and its single row
        // must be what remains.
        if (number == 4) item.OnSetup.Add(this, [this] { Fill(1); });
    });
    ScrollBy(400);
    Frames();
    EXPECT_THAT(Shown(), ElementsAre(0));
}

TEST_F(VirtualList, AnOriginalObjectIsAlwaysShownAndNeverPooled) {
    ShowList("<VerticalVirtualElementLayout/>");
    const Ref<SceneObject> footer = Spawn(R"(<Object size="100 40"/>)", root);
    group->AddWithSetupable<Row>(Numbers(9));
    group->AddOriginalObject(footer);
    group->NotifyElementListChanged();
    EXPECT_EQ(group->GetVirtualElement(footer)->Index(), 9);
    // The footer counts with its own size: 9 x 100 + 40.
    EXPECT_EQ(group->Content()->Height(), 940);
    group->Clear();
    EXPECT_FALSE(footer->IsActive());
}

TEST_F(VirtualList, LayoutsPlaceTheirItems) {
    ShowList(R"(<VerticalVirtualElementLayout padding="30 10 10 20" distanceBetweenElements="5"/>)");
    Fill(3);
    // Three rows and two gaps make 310, the padding adds 30. Row 1 has its top at 375 - 10 - 100 -
    // 5 = 260.
    EXPECT_EQ(group->Content()->Height(), 340);
    EXPECT_THAT(BoxOf(1), IsBox(470, 160, 570, 260));

    ShowList(R"(<HorizontalVirtualElementLayout padding="10 60 4 0" distanceBetweenElements="5"/>)", "");
    Fill(2, [](int number, VirtualElement& item) { item.scale = number == 0 ? 0.5f : 1; });
    // Scale counts in the layout: 50 + 5 + 100 and 10 of padding, where unscaled items would give
    // 215.
    EXPECT_EQ(group->Content()->Width(), 165);
    EXPECT_THAT(BoxOf(1), IsBox(361, 265, 461, 365));

    const std::string pack =
        R"(<HorizontalPackVirtualElementLayout distanceBetweenElements="10" distanceBetweenLines="8">)";
    ShowList(pack + "</HorizontalPackVirtualElementLayout>");
    Fill(4);
    // Three items with their gaps take 320 of the 400; a fourth would need 430 and starts a new
    // line. Two lines and the 8 between them are 208 high. The widest line is centred, from 340,
    // and the shorter one shares its left edge.
    EXPECT_EQ(group->Content()->Height(), 208);
    EXPECT_THAT(BoxOf(3), IsBox(340, 167, 440, 267));

    ShowList(pack + R"(<align mode="EachLine"/></HorizontalPackVirtualElementLayout>)");
    Fill(3, [](int number, VirtualElement& item) {
        if (number == 1) item.AddTag(HorizontalPackVirtualElementLayout::startNewLineAfterMeTag);
    });
    // Here each line is centred by itself. The tag ends the first line after two items, 210 wide,
    // so it starts at 300 + 95 = 395, and the lone item below sits at 450.
    EXPECT_THAT(BoxOf(0), IsBox(395, 275, 495, 375));
    EXPECT_THAT(BoxOf(2), IsBox(450, 167, 550, 267));
}

class Entrance : public VirtualList {
protected:
    void ShowAnimated(std::string_view options = {}) {
        ShowList(fmt::format(R"(<VerticalVirtualElementLayout/>
            <VirtualElementOrderedMoveInShowAnimation delta="50 0 0" {}><blockInput blockInput="true"/>
            </VirtualElementOrderedMoveInShowAnimation>)",
                             options));
        animation = &The<VirtualElementShowAnimation>("content");
        animation->OnAnimationStarted.Add(this, [this] { heard.emplace_back("started"); });
        animation->OnAnimationFinished.Add(this, [this] { heard.emplace_back("finished"); });
    }

    // A row at rest has a local x of 0. Rows without an object are passed over, as they have no
    // position to ask for.
    std::vector<int> Arrived() const {
        std::vector<int> arrived;
        for (const auto& item : group->Elements()) {
            if (item->Object() && std::abs(item->Object()->LocalPosition().x) < 0.01f) arrived.push_back(item->Index());
        }
        return arrived;
    }

    Ref<VirtualElementShowAnimation> animation;
};

TEST_F(Entrance, BringsTheLowestRowInFirstAndBlocksInputMeanwhile) {
    ShowAnimated();
    Fill(10);
    EXPECT_THAT(Arrived(), ElementsAre());
    Seconds(0.3);
    EXPECT_THAT(Arrived(), ElementsAre(2));
    EXPECT_TRUE(m.inputManager->IsInputBlocked());
    Seconds(0.4);
    EXPECT_THAT(Arrived(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(m.inputManager->IsInputBlocked());
    EXPECT_THAT(heard, ElementsAre("started", "finished"));

    heard.clear();
    // An empty list still reports a run, but with the finish ahead of the start, so a listener
    // cannot rely on hearing the start first.
    Fill(0);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("finished", "started"));
}

TEST_F(Entrance, WaitsForItsReleaseAndTakesTurns) {
    ShowAnimated(R"(waitForRelease="true" waitForPreviousElement="true" flipOrder="true")");
    Fill(10);
    Seconds(1);
    EXPECT_THAT(Arrived(), ElementsAre());
    animation->ReleaseAnimation();
    // The second spent waiting does not count towards the run. Flipped, row 0 goes first, and as
    // each row waits for the one before, 0.55 seconds are enough for two rows but not for a third.
    Seconds(0.55);
    EXPECT_THAT(Arrived(), ElementsAre(0, 1));
}

TEST_F(Entrance, ARunThatIsCutShortLeavesNoBlockAndNoRowAstray) {
    ShowAnimated();
    Fill(10);
    Seconds(0.1);
    Fill(10);
    Seconds(0.1);
    // Brings rows 5 to 8 into view in the middle of a run. They must stand at x 0 even if they
    // take over objects that were still moving.
    ScrollBy(600);
    Seconds(0.1);
    EXPECT_THAT(Arrived(), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(BoxOf(6), IsBox(450, 275, 550, 375));
    Seconds(1);
    EXPECT_FALSE(m.inputManager->IsInputBlocked());

    Fill(2);
    Frames(2);
    Fill(2);
    // Switching off in the middle of a run must put the rows in place and lift the block at once:
    // no frame passes before the checks.
    animation->SetEnabled(false);
    EXPECT_THAT(Arrived(), ElementsAre(0, 1));
    EXPECT_FALSE(m.inputManager->IsInputBlocked());

    animation->SetEnabled(true);
    Fill(2);
    // The input manager outlives the list, so a run that dies with its tree has to give its block
    // back.
    root->Destroy();
    Frames();
    EXPECT_FALSE(m.inputManager->IsInputBlocked());
}

class Carousel : public VirtualList {
protected:
    // The view is its own anchor, so a selected item belongs in its middle, from (450, 200) to
    // (550, 300). The listener has to be added before Setup to catch the initial selection; that
    // is why selected starts with a 0 in the tests. Item 2 carries the tag that keeps it from
    // being an anchor.
    Carousel() {
        ShowList(R"(<HorizontalVirtualElementLayout padding="300 125 150 0"/>)", R"(
            <AnchoringScrollRect content="@content" vertical="false" constraintAdapter="@."/>
            <VirtualElementAnchorConstraint virtualGroup="@content" anchorTransform="@."/>
            <VirtualElementScrollSelection virtualGroup="@content"/>)");
        selection = &The<VirtualElementScrollSelection>("view");
        scroll = &The<AnchoringScrollRect>("view");
        selection->OnSelectionDataChanged.AddAs<int>(this, [this](int number) { selected.push_back(number); });
        selection->Setup<Row>(Numbers(40), [](int number, VirtualElement& item) {
            if (number == 2) item.AddTag(VirtualElementAnchorConstraint::ignoreTag);
        });
        Frames();
    }

    Ref<VirtualElementScrollSelection> selection;
    Ref<AnchoringScrollRect> scroll;
    std::vector<int> selected;
};

TEST_F(Carousel, AFlingSelectsItsTargetAtOnceAndSettlesOnIt) {
    finger.Fling({650, 250}, {400, 250}, 12);
    // The two entries are the initial 0 and the fling's target, with no stops between. The finger
    // covers 250, or two and a half items, so a target beyond 3 shows that its speed counts.
    ASSERT_EQ(selected.size(), 2U);
    EXPECT_GT(selected.back(), 3);
    EXPECT_TRUE(scroll->IsAnchoring());
    Seconds(2);
    EXPECT_FALSE(scroll->IsAnchoring());
    EXPECT_THAT(BoxOf(selected.back()), IsBox(450, 200, 550, 300));
    EXPECT_EQ(selection->NearestElement()->Index(), selected.back());
}

TEST_F(Carousel, ASlowDragSnapsToTheNearestItemThatIsAnAnchor) {
    finger.Press({650, 250});
    // The drag of 230 leaves item 2 about 30 from the middle, but it is no anchor; item 3 at about
    // 70 beats item 1 at about 130. Holding still for a second keeps the release from being a
    // fling.
    finger.MoveTo({420, 250}, 20);
    Seconds(1);
    finger.Release();
    Seconds(0.3);
    EXPECT_THAT(selected, ElementsAre(0, 3));
    EXPECT_THAT(BoxOf(3), IsBox(450, 200, 550, 300));
}

TEST_F(Carousel, ATapGlidesThereAndAnItemOutOfViewIsJumpedTo) {
    finger.Tap(Vec2(600, 250));
    EXPECT_THAT(selected, ElementsAre(0, 1));
    Seconds(1.1);
    EXPECT_THAT(BoxOf(1), IsBox(450, 200, 550, 300));

    Ref<SceneObject> announced;
    selection->OnElementSelected.Add(this,
                                     [&](auto, Ref<VirtualElement>, Ref<SceneObject> object) { announced = object; });
    // Item 30 is far out of view, so it is centred without a glide, before any frame passes.
    // Repeating the selection, or asking for 99 in a list of 40, reports nothing.
    selection->SetSelection(30, true);
    selection->SetSelection(30, true);
    selection->SetSelection(99, true);
    EXPECT_THAT(selected, ElementsAre(0, 1, 30));
    EXPECT_FALSE(scroll->IsAnchoring());
    EXPECT_THAT(BoxOf(30), IsBox(450, 200, 550, 300));
    EXPECT_EQ(announced->GetComponent<Row>(), selection->GetCreatedElement<Row>(30));
}

TEST_F(Carousel, ASelectionThatWaitsForTheLayoutFindsItsDataThenAndNoAnchorIsNoMove) {
    int finished = 0;
    scroll->onAnchorFinished.Add(this, [&] { ++finished; });
    scroll->MoveToAnchor(group->Elements()[2].get(), true);
    EXPECT_EQ(finished, 0) << "an item that is no anchor has no place to go";

    ShowList(R"(<HorizontalVirtualElementLayout padding="300 125 150 0"/>)", R"(
        <AnchoringScrollRect content="@content" vertical="false" constraintAdapter="@."/>
        <VirtualElementAnchorConstraint virtualGroup="@content" anchorTransform="@."/>
        <VirtualElementScrollSelection virtualGroup="@content" setInitialSelection="false"/>)");
    // ShowList has built a new view, so the selection must be looked up and listened to again.
    selection = &The<VirtualElementScrollSelection>("view");
    selection->OnSelectionDataChanged.AddAs<int>(this, [this](int number) { selected.push_back(number); });
    selected.clear();
    selection->Add(TemplateManager::GetTemplate<Row>(), Numbers(40));
    // Neither request can be met yet, as the added items are not laid out. Setup then replaces the
    // 40 items with 5, among which there is still a 2 but no 30.
    selection->SetSelection(30, false);
    selection->SetSelection(2, false);
    selection->Setup<Row>(Numbers(5));
    Frames();
    EXPECT_THAT(selected, ElementsAre(2)) << "30 was gone by the time the list was laid out";
    EXPECT_EQ(selection->Selected().As<int>(), 2);
}

TEST_F(Carousel, AnItemIsSelectedAsItselfEvenIfAnotherHasEqualData) {
    selection->Setup<Row>(std::vector{7, 7, 7});
    Frames();
    // A search for the value 7 would stop at element 0; only the element itself leads to index 2.
    selection->SetSelection(group->Elements()[2], false);
    Frames();
    EXPECT_THAT(BoxOf(2), IsBox(450, 200, 550, 300));
}

TEST_F(VirtualList, AReleaseListenerCanStillLookItsItemUp) {
    ShowList("<VerticalVirtualElementLayout/>");
    Fill(10);
    Ref<VirtualElement> found;
    // At a scroll of 150 row 0 spans 425 to 525 and is released. Its link to the object must last
    // until the listeners have run and be gone afterwards.
    group->OnElementReleased.Add(this, [&](Ref<VirtualElementGroup>, Ref<VirtualElement>, Ref<SceneObject> object) {
        found = group->GetVirtualElement(object);
    });
    ScrollBy(150);
    EXPECT_EQ(found, group->Elements()[0].get());
    EXPECT_FALSE(group->GetSceneObject(*group->Elements()[0]));
}

}  // namespace
}  // namespace vantel
