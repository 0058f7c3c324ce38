/*
 * Runs interface parts in small windows that the tests write as template files, push onto the
 * window stack and drive with taps and passing time. Results are read back from the screen: the
 * rectangle of an object, the text of a visible label or the brightness of a pixel. Rectangles
 * come in pixels with y growing upwards, while templates give sizes in canvas units. A template
 * must be written before it is required, and a window gets time to settle before it is measured.
 * The placement of the tutorial's box is also tested alone, as plain arithmetic.
 */
#include "engine/canvas/Text.h"
#include "engine/system/Preferences.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/Finger.h"
#include "tests/support/PictureTest.h"
#include "tests/support/UiTest.h"
#include "ui/elements/SetupableElement.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/tabs/TabbedWindow.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tooltips/TooltipGenerator.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/windows/AnimateBetweenWindowsWindow.h"

// Tabs, lists, tooltips, the tutorial and the flight between windows, from their real templates and under a real
// finger.
namespace vantel {
namespace {

using testing::ElementsAre;

// Pages are made from a template, so they report to this shared list instead of to a test. It
// outlives a fixture, which is why the constructor of Overlays clears it.
std::vector<std::string> heard;

// Records its selection as "+name" and its loss as "-name", so one list shows both the events and
// their order.
class Page : public TabbedWindowPanel {
public:
    static constexpr std::string_view templatePath = "Page";

    void OnTabSelected() override { heard.push_back("+" + Host().Name()); }
    void OnTabDeselected() override { heard.push_back("-" + Host().Name()); }

    VANTEL_FIELDS(Page, Component);
};

class Book : public TabbedWindow {
    VANTEL_FIELDS(Book, TabbedWindow);
};

class Overlays : public UiTest {
protected:
    Overlays() {
        heard.clear();
        ComponentTypes::Add<Page, Book>();
        WriteAsset("templates/Page.xml", R"(<Object use="Kit/Inset"><Page/></Object>)");
        WriteTexts(
            R"({"a": "Elk", "b": "Fox", "c": "Lynx", "d": "Bison", "e": "Soon", "about": "Heavier animals bring more points.",
                       "weighs": "It weighs {0} kg."})");
        StartGame(R"(<Object><Camera clearFlags="SolidColor"/></Object>)");
    }

    // Puts `content` inside the window and `onRoot` beside the Book component on its root object.
    // The template is named after the height of the stack, so a second window opened over the
    // first gets a file of its own. `book` then points to the newest window: a test that opens two
    // must keep the first result itself.
    Ref<Book> Open(std::string_view content, std::string_view onRoot = {}) {
        const std::string name = fmt::format("Book{}", m.windowManager->Stack().size());
        WriteAsset("templates/" + name + ".xml", fmt::format(R"(<Object use="Kit/Window">
            <Book tabGroup="@tabGroup" panelParent="@panelParent"/>{}<Override name="content">
            <Object name="tabGroup" use="Kit/TabRow" anchor="top"><TabButtonGroup/></Object>
            <Object name="panelParent" margin="0 100 0 0"/>{}</Override></Object>)",
                                                             onRoot, content));
        book = m.windowManager->Push(Templates::Require(name)->GetComponent<Book>());
        Seconds(0.5);
        return book;
    }

    // The name must exist, as the result is dereferenced unchecked. The search starts above the
    // windows, so it also reaches those lower in the stack.
    SceneObject& Named(std::string_view name) const { return *m.windowManager->UIParent()->FindDescendant(name); }
    static Rect Box(const SceneObject& object) { return Canvases::ScreenRect(*object.GetComponent<RectTransform>()); }

    static bool Reads(std::string_view text) {
        // The whole text has to match, and a label that is still fading, at an alpha of 0.9 or
        // less, does not count as readable.
        return std::ranges::any_of(Canvases::Visible(), [&](const VisibleGraphic& seen) {
            const auto label = seen.graphic.As<Text>();
            return label && seen.alpha > 0.9f && label->GetText() == text;
        });
    }

    /// A canvas unit is half a pixel.
    Display display{{.width = 960, .height = 540, .offscreen = true}};
    Finger finger{[this] { Frames(); }};
    Ref<Book> book;
};

TEST_F(Overlays, TabsSwitchPanelsAndRememberTheLastOne) {
    Open("")->SetupLastSeenInfo("book");
    const auto first = book->CreatePanel<Page>("a", false);
    const auto second = book->CreatePanel<Page>("b", false);
    first->Host().SetName("first");
    second->Host().SetName("second");
    std::vector<Ref<Page>> lazy;
    for (const char* label : {"c", "d"}) {
        book->CreateLazyPanel<Page>(label, false, {this, [&](Ref<Page> page) { lazy.push_back(page); }}, true);
    }
    book->CreateEmptyPanel("e");
    // The lazy tabs have made no panel yet and the empty tab has none, so just the two from
    // CreatePanel are there.
    EXPECT_EQ(Named("panelParent").ChildCount(), 2);

    // The second tap on "a" must report nothing, as that tab is already selected. The empty tab
    // "e" leaves the panel of "b" active, so no "-second" follows.
    for (const char* label : {"a", "a", "b", "e"}) finger.Tap(Named(label));
    EXPECT_THAT(heard, ElementsAre("+first", "-first", "+second"));
    EXPECT_TRUE(second->Host().IsActive() && !first->Host().IsActive());
    Seconds(0.3);
    DrawPicture(display);

    for (const char* label : {"c", "d"}) finger.Tap(Named(label));
    // Both lazy tabs hand over the same page: the list has two entries, and each equals the
    // current panel.
    EXPECT_THAT(lazy, ElementsAre(book->CurrentPanel(), book->CurrentPanel()));
    // Tabs count from 0 in the order they were created: a, b, c, d, e. The last tap was on "d",
    // hence 3.
    EXPECT_EQ(Preferences::GetInt("_LastSeenTabId_book"), 3);

    book->Clear();
    book->CreateLazyPanel<Page>("c", true, {}, true);
    Frames();
    // Clear destroyed the shared page, so the old reference is empty, while the new tab has made a
    // page of its own without a tap.
    EXPECT_TRUE(book->CurrentPanel() && !lazy.front());
}

class Score : public SetupableElement<int> {
    void OnModelChanged() override { GetComponentInChildren<AmountDisplayer>()->SetAmount(model); }

    VANTEL_FIELDS(Score, Component);
};

TEST_F(Overlays, AListInAStretchedViewStartsAtItsTopAndGivesRowsItsWidth) {
    ComponentTypes::Add<Score>();
    WriteAsset("templates/Score.xml",
               R"(<Object use="Kit/ListRow"><Score/><Object use="Kit/Amount" icon="trophy"/></Object>)");
    const auto list = Open(R"(<Object name="scroll" use="Kit/ScrollArea" margin="200 100"><Override name="items">
        <VerticalVirtualElementLayout distanceBetweenElements="10"/><VirtualElementGroup/></Override></Object>)")
                          ->GetComponentInChildren<VirtualElementGroup>();
    // The parentheses matter: this is 50 rows with the amount 1200, where braces would make a list
    // of the two numbers.
    list->AddWithSetupable(Templates::Require("Score")->GetComponent<Score>(), std::vector(50, 1200));
    list->NotifyElementListChanged();
    DrawPicture(display);
    const Rect view = Box(Named("scroll"));
    // The first row touches the top of the view and takes its full width. Its 52 pixels are 104
    // units, so with the gap of 10 units rows repeat every 57 pixels.
    EXPECT_THAT(Box(*list->Elements()[0]->Object()), IsBox(view.min.x, view.max.y - 52, view.max.x, view.max.y));
    // Of the 50 elements, objects exist for 7: rows far outside the view are not created.
    EXPECT_EQ(list->CreatedElements().size(), 7U);
}

TEST_F(Overlays, ATooltipOutlastsTheTapThatOpensItAndNotTheNext) {
    Open(R"(<Object name="info" use="Kit/InfoButton"><TooltipButton/><Object use="Gui/Elements/Tooltip"/></Object>)");
    const auto tooltip = book->GetComponentInChildren<Tooltip>();
    tooltip->SetupTooltip(GenericTooltipInfo{"a", "weighs"}, 412.5f);
    EXPECT_FALSE(Reads("It weighs 412.5 kg."));
    finger.Tap(Named("info"));
    // No hideType is given here, and with the default this call does not close the tooltip: it can
    // still be read two seconds later. The touch elsewhere, at (20, 20), is what closes it.
    tooltip->SetActive(false);
    Seconds(2);
    EXPECT_TRUE(Reads("It weighs 412.5 kg."));
    finger.Tap(Vec2(20, 20));
    Seconds(0.3);
    EXPECT_FALSE(Reads("It weighs 412.5 kg."));
}

TEST_F(Overlays, ATimedTooltipWaitsAfreshEachTime) {
    Open(R"(<Object use="Gui/Elements/Tooltip" hideType="TIME|MANUAL"/>)");
    const auto tooltip = book->GetComponentInChildren<Tooltip>();
    tooltip->SetActive(true);
    Seconds(0.7);
    // Closing and opening again restarts the wait. At the first check 1.4 seconds have passed in
    // all but 0.7 since the reopening, so it is still shown; at 1.1 it is gone. Without the
    // restart the first check would fail.
    tooltip->SetActive(false);
    tooltip->SetActive(true);
    Seconds(0.7);
    EXPECT_TRUE(tooltip->IsShown());
    Seconds(0.4);
    EXPECT_FALSE(tooltip->IsShown());

    // Opened while its window is inactive, the tooltip must still run out once the window is back,
    // and not stay for good.
    book->Host().SetActive(false);
    tooltip->SetActive(true);
    book->Host().SetActive(true);
    Seconds(1.1);
    EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(Overlays, AManualTooltipIsStillThereAfterItsWindowWasCovered) {
    const auto below = Open(R"(<Object use="Gui/Elements/Tooltip" hideType="MANUAL" title="a" description="b"/>)");
    below->GetComponentInChildren<Tooltip>()->SetActive(true);
    // Covers the first window, and Pop brings it back. "Fox" is the text of the tooltip's
    // description "b".
    Open("");
    m.windowManager->Pop();
    Seconds(1);
    EXPECT_TRUE(Reads("Fox"));
}

TEST_F(Overlays, ATooltipWithATimerCountsItsLastParameterDown) {
    const auto box = Open(R"(<Object use="Kit/Column">
        <GenericTooltipWithTimer title="@heading" description="@body" timer="@clock"/>
        <Object name="heading" use="Kit/Body"/><Object name="body" use="Kit/Body"/>
        <Object name="clock" height="40"><Text/><Timer/></Object></Object>)")
                         ->GetComponentInChildren<GenericTooltipWithTimer>();
    // The last parameter is a time in seconds: 3630 is one hour and 30 seconds. The spare 30 keep
    // the clock at "1h 0min" although a frame passes before it is read; 3600 could already show 59
    // minutes.
    box->Setup({"a", "weighs"}, {"412", "3630"});
    Frames();
    EXPECT_TRUE(Reads("It weighs 412 kg."));
    EXPECT_EQ(Named("clock").GetComponent<Text>()->GetText(), "1h 0min");
}

TEST_F(Overlays, BothKindsOfTooltipStandBesideTheirElementInEveryDirection) {
    std::string content;
    // Makes eight tiles, four directions for each kind. The directions come in the same order as
    // `outwards` below, so index % 4 finds the vector that belongs to a tooltip.
    for (const auto& [kind, y] : {std::pair("Tooltip", 0.7), {"TooltipGenerator", 0.25}}) {
        for (const auto& [direction, x] : {std::pair("TOP", 0.14), {"BOTTOM", 0.25}, {"LEFT", 0.62}, {"RIGHT", 0.69}}) {
            content += fmt::format(R"(<Object use="Kit/Tile" size="80 60" anchor="{} {}">
                <Object use="Gui/Elements/{}" direction="{}" hideType="MANUAL" title="a" description="about"/></Object>)",
                                   x, y, kind, direction);
        }
    }
    const auto tooltips = Open(content)->GetComponentsInChildren<ATooltip>();
    for (const auto& tooltip : tooltips) tooltip->SetActive(true);
    Seconds(0.5);
    DrawPicture(display);

    const Vec2 outwards[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (size_t index = 0; index < tooltips.size(); ++index) {
        const Rect element = Box(*tooltips[index]->Host().Parent());
        const Rect box = Canvases::ScreenRect(tooltips[index]->Box());
        const Rect arrow = Box(*tooltips[index]->Host().FindDescendant("instantiateArrow"));
        // The middle of the side that the tooltip is on. A tile of 80 by 60 units is 40 by 30
        // pixels, so for TOP this is 15 pixels above its centre. The arrow's centre lies 6.5
        // pixels further out, and the near side of the box 12.
        const Vec2 edge = element.Center() + outwards[index % 4] * element.Size() * 0.5f;
        EXPECT_LT(glm::distance(arrow.Center(), edge + outwards[index % 4] * 6.5f), 0.1f) << index;
        EXPECT_LT(glm::distance(box.Center(), edge + outwards[index % 4] * (box.Size() * 0.5f + 12.0f)), 0.1f) << index;
    }
}

TEST_F(Overlays, TheTutorialLightsEachTargetAndStoresItsKeyAtTheEnd) {
    Open(R"(<Object name="target" size="500 160" anchor="0.25 0.35"><Graphic color="#fff"/></Object>
            <Object name="other" size="1700 800"><Graphic color="#fff"/></Object>)");
    bool completed = false;
    m.windowManager->Push<TutorialWindow>()->Setup(
        {{"a", "about", Named("target").GetComponent<RectTransform>(), 10, 10},
         {"b", "about", Named("other").GetComponent<RectTransform>()}},
        "seen", {this, [&] { completed = true; }});
    Seconds(0.5);
    EXPECT_TRUE(Reads("1/2"));
    const Bitmap picture = DrawPicture(display);
    // Both probes hit white graphics: the first in the target, the second in "other" beyond it.
    // The brightness therefore tells the lit hole from the dimmed rest.
    EXPECT_GT(Brightness(Probe(picture, 0.26f, 0.33f)), 240);
    EXPECT_LT(Brightness(Probe(picture, 0.8f, 0.3f)), 90);

    finger.Tap(Named("target"));
    finger.Tap(Named("target"));
    Seconds(1);
    EXPECT_TRUE(Reads("2/2")) << "a double tap is one step";
    // The second target nearly fills the screen and leaves no room around it, which is where a box
    // could slip below the lower edge.
    EXPECT_GT(Box(Named("textBox")).min.y, -0.1f) << "the box stays on the screen";
    // The key is not stored until the last step is done, so a tutorial left halfway does not count
    // as seen.
    EXPECT_FALSE(Preferences::HasKey("seen"));
    finger.Tap(Vec2(480, 270));
    Seconds(0.3);
    EXPECT_TRUE(completed && Preferences::GetInt("seen") == 1);
    // The tutorial has taken itself off the stack, and the window below it is current again.
    EXPECT_EQ(m.windowManager->GetCurrentWindow(), book);
}

// A tall panel across the left half leaves its text a sliver on the left edge: the box stands beside the panel where
// there is room for it, not over the cards that it explains.
TEST_F(Overlays, TheTutorialBoxMovesBesideABigTargetWhereItFits) {
    Open(R"(<Object name="panel" size="950 1000" anchor="0.27 0.5"><Graphic color="#fff"/></Object>)");
    m.windowManager->Push<TutorialWindow>()->Setup({{"a", "about", Named("panel").GetComponent<RectTransform>()}},
                                                   "seen");
    Seconds(0.5);
    const Rect panel = Box(Named("panel"));
    const Rect box = Box(Named("textBox"));
    EXPECT_FALSE(box.Overlaps(panel)) << box.min.x << " " << box.max.x << " against " << panel.max.x;
    // The screen is 960 pixels wide; the extra half allows for rounding.
    EXPECT_LE(box.max.x, 960.5f) << "and on the screen";
}

// On a 4:3 screen the same panel leaves no side wide enough: the box goes to the side where it hides the least.
TEST(TutorialText, WithNoRoomBesideItsTargetTheBoxHidesTheLeastOfIt) {
    const Vec2 screen(1440, 1080);
    const Rect panel{{36, 117}, {756, 982}};
    const Rect sliver{{7, 270}, {29, 830}};
    // Flush right, the box spans 620 to 1440 and hides 756 - 620 = 136 units of the panel. Flush
    // left it would span 0 to 820 and hide all 720. The height is the middle of the sliver, (270 +
    // 830) / 2 = 550.
    const Vec2 centre = TutorialWindow::PlaceBox(sliver, panel, {820, 200}, screen);
    EXPECT_NEAR(centre.x, 1030, 0.01) << "flush with the right edge, over the panel's last 136 units";
    EXPECT_NEAR(centre.y, 550, 0.01) << "at the height of its room";
    EXPECT_EQ(TutorialWindow::PlaceBox({{900, 100}, {1300, 300}}, panel, {200, 100}, screen), Vec2(1100, 200))
        << "a box that fits its room stays in it";
}

TEST(TutorialText, KeepsClearOfItsTarget) {
    const auto beside = [](Rect target) { return TutorialWindow::PlaceText(target, 0.04f, 1); };
    // Values are shares of the screen. With 0.6 free above the target and 0.2 below, the text goes
    // above, 0.005 away from both the target and the screen's edge. The next case mirrors this.
    EXPECT_THAT(beside({{0.1f, 0.2f}, {0.5f, 0.4f}}), IsBox(0.25, 0.405, 0.75, 0.995));
    EXPECT_THAT(beside({{0.1f, 0.6f}, {0.5f, 0.7f}}), IsBox(0.25, 0.005, 0.75, 0.595));
    // A tall target leaves too little above and below, so the text goes to its wider side, 0.04
    // away: 0.4 + 0.04 = 0.44, and in the next case 0.6 - 0.04 = 0.56. In the last case the usual
    // span of 0.25 to 0.75 is already clear of 0.8 - 0.04.
    EXPECT_THAT(beside({{0.3f, 0.1f}, {0.4f, 0.9f}}), IsBox(0.44, 0.25, 0.995, 0.77));
    EXPECT_THAT(beside({{0.6f, 0.1f}, {0.7f, 0.9f}}), IsBox(0.04, 0.25, 0.56, 0.77));
    EXPECT_THAT(beside({{0.8f, 0.1f}, {0.9f, 0.9f}}), IsBox(0.25, 0.25, 0.75, 0.77));
}

TEST_F(Overlays, AnObjectFliesToItsSlotAndTheStackFollows) {
    LoadContent();
    // The scale of 2 makes the trigger visible: the slot can reach it through OnArrival alone.
    WriteAsset("controllers/Cues.xml", R"(<Controller triggers="Hide HideImmediately Show OnArrival">
        <State name="Idle"/><State name="Arrived" on="OnArrival"><Track scale="2"/></State></Controller>)");
    const std::string cues = R"(<Animator controller="Cues"/>)";
    const auto home = Open(R"(<Object name="slot" size="100" anchor="0.2 0.2">)" + cues + "</Object>", cues);
    const auto summary =
        Open(R"(<Object name="pack" use="Kit/Icon" sprite="pack_duel" size="300" anchor="0.7 0.5"/>)", cues);
    Event<> start;
    Event<> hidden;
    Event<> arrived;
    // The flight hangs on three events that the test fires itself: `start` lets the copy go, and
    // after `hidden` and `arrived` the stack is back at `home`.
    m.windowManager->Push<AnimateBetweenWindowsWindow>()->AnimateObjectWithJump(
        summary, home, &Named("pack"), &Named("slot"), 0.5f, start, hidden, arrived);
    Seconds(0.5);
    const SceneObject& copy = Named("pack(Clone)");
    const Rect pack = Box(Named("pack"));
    // Until `start` fires, the copy covers the original exactly, so the change from one to the
    // other cannot be seen.
    EXPECT_THAT(Box(copy), IsBox(pack.min.x, pack.min.y, pack.max.x, pack.max.y));

    // Measured before the flight, because the arrival doubles the slot's scale and with it its
    // rectangle.
    const Rect slot = Box(Named("slot"));
    start();
    Seconds(0.3);
    // The slot lies lower than the pack, so a straight path would already be below it. Being above
    // after 0.3 of 0.5 seconds shows the jump.
    EXPECT_GT(Box(copy).Center().y, pack.Center().y);
    Seconds(0.4);
    EXPECT_THAT(Box(copy), IsBox(slot.min.x, slot.min.y, slot.max.x, slot.max.y));
    EXPECT_EQ(Named("slot").LocalScale().x, 2);
    hidden();
    arrived();
    EXPECT_EQ(m.windowManager->GetCurrentWindow(), home);
}

}  // namespace
}  // namespace vantel
