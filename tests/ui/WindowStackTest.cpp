/*
 * Tests the stack of windows: which are shown, their drawing order, the bars and location around
 * them, look-ups and the queue of pop-ups. Windows come from templates written on the spot, whose
 * attributes state what each window wants, and their freeze, unfreeze and finish calls go to a
 * shared log. A port in place of the game records what the window manager asks of it. A popped
 * window leaves the stack first and its object is destroyed later, so checks for empty handles
 * wait for a frame or an exit animation.
 */
#include "core/settings/SettingsManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "tests/support/UiTest.h"
#include "ui/windows/Blend.h"
#include "ui/windows/UIQueueManager.h"
#include "ui/windows/WindowPort.h"

namespace vantel {
namespace {

using testing::ElementsAre;

// Lives outside the fixture because windows made from templates have no reference to the test. The
// fixture's constructor has to clear it, or calls from an earlier test would be counted.
std::vector<std::string> heard;

/// A window whose wishes its template states.
class Screenful : public Window {
public:
    bool IsFullscreen() const override { return fullscreen; }
    bool HasExitAnimation() const override { return exitAnimation; }
    LocationVisibility ShowLocation() const override { return location; }
    vantel::TopBarVisibility TopBarVisibility() const override { return bars; }
    ESortLayer SortLayer() const override { return layer; }
    std::string TooltipTitle() const override { return help; }
    WindowKind Kind() const override { return Name() == "Main" ? WindowKind::Main : WindowKind::Other; }

private:
    void OnFreeze() override {
        // Noted before the throw, so the log shows the call even when it fails.
        heard.push_back("freeze " + Name());
        if (Name() == "Brittle") throw std::runtime_error("cannot freeze");
    }
    void OnUnfreeze() override { heard.push_back("unfreeze " + Name()); }
    void OnFinish() override {
        heard.push_back("finish " + Name());
        if (Name() == "Brittle") throw std::runtime_error("cannot finish");
    }

    bool fullscreen = true;
    bool exitAnimation = false;
    LocationVisibility location = LocationVisibility::OFF;
    vantel::TopBarVisibility bars = TopBarVisibility::VISIBLE;
    ESortLayer layer = ESortLayer::MAIN;
    std::string help;

    VANTEL_FIELDS(Screenful, Window, fullscreen, exitAnimation, location, bars, layer, help);
};

// A subclass with its own template, to tell exact class matches from matches through the base.
class Profile : public Screenful {
public:
    static constexpr std::string_view templatePath = "Profile";

    VANTEL_FIELDS(Profile, Screenful);
};

struct Bar : TopBar {
    void SetTittle(const std::string& id) override { title = id; }
    void ButtonsInteractable(bool isActive) override { interactable = isActive; }
    void SetupTooltipAndTimer(const std::string& helpTitle, const std::string&) override { help = helpTitle; }

    std::string title;
    std::string help;
    bool interactable = false;
};

// Both bars are plain Bar objects; which is which shows only in the handle that keeps it.
struct Surroundings : WindowPort {
    Ref<TopBar> CreateProfileBar(Ref<SceneObject> parent) override { return profile = MakeBar(parent); }
    Ref<TopBar> CreateShortBar(Ref<SceneObject> parent) override { return title = MakeBar(parent); }
    void SendUrlMeasureTime(const std::string& from, const std::string& to) override {
        reports.push_back(from + ">" + to);
    }
    void SetLocationVisible(bool visible) override { locationVisible = visible; }

    static Ref<Bar> MakeBar(Ref<SceneObject> parent) { return SceneObject::Create("bar", parent)->AddComponent<Bar>(); }

    Ref<Bar> profile;
    Ref<Bar> title;
    std::vector<std::string> reports;
    bool locationVisible = false;
};

bool IsShown(Ref<Component> component) {
    return component->Host().IsActive();
}

int Order(Ref<Component> component) {
    return component->GetComponent<Canvas>()->SortingOrder();
}

class WindowStack : public UiTest {
protected:
    // Leaves the choice of bars and location to the windows below it and draws from order 800.
    static constexpr std::string_view popup = R"(fullscreen="false" bars="2" layer="800" location="INHERIT")";

    WindowStack() {
        heard.clear();
        ComponentTypes::Add<Screenful, Profile>();
        // Has to come before the start, so that the window manager finds the port; the manager
        // itself can only be fetched afterwards.
        Services::Provide<WindowPort>(port);
        WriteAsset("templates/Profile.xml", "<Object><Canvas/><Profile/></Object>");
        StartGame();
        windows = m.windowManager;
    }

    // Names the template after the window, since Name() steers Kind() and the deliberate failures.
    // The wishes become attributes of the Screenful, more becomes markup beside it. The handle
    // returned is the window on the stack and turns empty once that is destroyed.
    Ref<Window> Push(const std::string& name, std::string_view wishes = {}, std::string_view more = {}) {
        WriteAsset("templates/" + name + ".xml",
                   fmt::format("<Object><Canvas/><Screenful {}/>{}</Object>", wishes, more));
        return windows->Push(Templates::Require(name)->GetComponent<Window>());
    }

    std::shared_ptr<Surroundings> port = std::make_shared<Surroundings>();
    Ref<WindowManager> windows;
};

TEST_F(WindowStack, FullScreenWindowsHideWhatTheyCoverAndOrdersRiseWithinABand) {
    const auto main = Push("Main");
    const auto offer = Push("Offer", popup);
    EXPECT_TRUE(IsShown(main));
    const auto hint = Push("Hint", R"(fullscreen="false" layer="0")");
    const auto album = Push("Album");
    // Main and Album count up from 200, Offer starts at 800. Hint asks for layer 0 and lands right
    // above the window below it, at 801. Album hides the others despite its lower order, because
    // it fills the screen.
    EXPECT_THAT((std::array{Order(main), Order(offer), Order(hint), Order(album)}), ElementsAre(200, 800, 801, 201));
    EXPECT_FALSE(IsShown(main) || IsShown(offer) || IsShown(hint));

    heard.clear();
    windows->Pop();
    EXPECT_TRUE(IsShown(main) && IsShown(offer) && IsShown(hint));
    // The window below wakes before the popped one finishes. Three windows are shown again, but
    // only the top one is unfrozen.
    EXPECT_THAT(heard, ElementsAre("freeze Album", "unfreeze Hint", "finish Album"));
    Frames();
    EXPECT_FALSE(album);
}

TEST_F(WindowStack, TheBarsFollowTheHighestWindowThatChoosesThem) {
    Push("Main");
    EXPECT_FALSE(IsShown(port->profile) || IsShown(port->title));
    Push("Ranking", R"(bars="17" windowNameLocalizerId="ranking" help="about")");
    Push("Offer", popup);
    EXPECT_TRUE(IsShown(port->title) && !IsShown(port->profile));
    EXPECT_EQ(port->title->title + port->title->help, "rankingabout");

    Push("Reward", R"(fullscreen="false" bars="13")");
    EXPECT_TRUE(IsShown(port->profile) && !IsShown(port->title) && !port->profile->interactable);
    // 900 lifts this bar above a pop-up at 800, whereas the 400 below lies between the main
    // windows, from 200, and the pop-ups.
    EXPECT_EQ(Order(port->profile), 900);
    windows->Pop();
    EXPECT_TRUE(IsShown(port->title) && !IsShown(port->profile));
    EXPECT_EQ(Order(port->title), 400);
}

TEST_F(WindowStack, TheBlendStandsInForALocationThatTheSettingsHide) {
    Push("Main", R"(location="ON")");
    Push("Offer", popup);
    EXPECT_TRUE(port->locationVisible);
    EXPECT_FALSE(Scenes::Find<Blend>());

    // The settings hide the location at first, so this window gets a blend with an image instead.
    Push("Shop", R"(location="SETTINGS_INHERIT")");
    EXPECT_FALSE(port->locationVisible);
    EXPECT_TRUE(Scenes::Find<Blend>()->GetComponentInChildren<Image>());
    windows->Pop();
    EXPECT_TRUE(port->locationVisible);
    // Only the image goes; the Blend itself stays, and the dereference relies on that.
    EXPECT_FALSE(Scenes::Find<Blend>()->GetComponentInChildren<Image>());

    // With this setting the same wish passes down through Offer to Main, which asked for the
    // location. Album's default of OFF holds regardless.
    m.settingsManager->graphicsSettings.SetId(&GraphicsIds::uiLocationId, 1);
    Push("Weapons", R"(location="SETTINGS_INHERIT")");
    EXPECT_TRUE(port->locationVisible);
    Push("Album");
    EXPECT_FALSE(port->locationVisible);
}

TEST_F(WindowStack, LookUpsTellExactClassesFromSubclasses) {
    Push("Main");
    int created = 0;
    int existed = 0;
    // The first round creates the window, the second finds it and calls the other callback.
    for (int twice = 0; twice < 2; ++twice) {
        windows->PushAndSetupWithoutDuplicates<Profile>([&](Profile&) { ++created; }, [&](Profile&) { ++existed; });
    }
    EXPECT_EQ(std::pair(created, existed), std::pair(1, 1));
    // IsCurrentWindow accepts the Profile on top as a Screenful. Count and look-up want the exact
    // class: only Main is a Screenful, and nothing is a plain Window.
    EXPECT_TRUE(windows->IsCurrentWindow<Screenful>());
    EXPECT_EQ(windows->GetWindowCountInStack<Screenful>(), 1);
    EXPECT_FALSE(windows->GetWindow<Window>());

    Push("Offer", popup);
    windows->PopInMiddle<Profile>();
    EXPECT_EQ(windows->Stack().size(), 2U);
    EXPECT_EQ(windows->GetCurrentWindow()->Name(), "Offer");
}

TEST_F(WindowStack, ARunOfPopsStopsAtTheBottomAndIsReportedOnce) {
    const auto main = Push("Main");
    const auto album = Push("Album");
    Push("Offer", popup);
    port->reports.clear();
    // With no Profile on the stack the run goes on to the last window and leaves it there. Album
    // went with that run, so looking for it pops nothing more. The single report joins the two
    // ends and skips Album.
    windows->PopUntil<Profile>();
    windows->PopUntil(album);
    EXPECT_EQ(windows->GetCurrentWindow(), main);
    EXPECT_THAT(port->reports, ElementsAre("Offer>Main"));

    // Unlike a run, a plain Pop does take the last window. A further Pop and a run on the empty
    // stack must do no harm.
    windows->Pop();
    windows->Pop();
    windows->PopUntil(WindowKind::Main);
    EXPECT_FALSE(windows->GetCurrentWindow() || windows->IsCurrentWindow<Window>());
}

TEST_F(WindowStack, TheStackSurvivesAWindowThatFailsToFreezeOrFinish) {
    const auto main = Push("Main");
    const auto brittle = Push("Brittle");
    // Pushing Shop freezes Brittle, whose exception is reported but must not keep Shop from the
    // top.
    ExpectError("cannot freeze");
    const auto pushed = Push("Shop");
    EXPECT_EQ(windows->GetCurrentWindow(), pushed);

    ExpectError("cannot finish");
    windows->PopInMiddle(brittle);
    EXPECT_THAT(windows->Stack(), ElementsAre(main, pushed));
    Frames();
    EXPECT_FALSE(brittle);
}

TEST_F(WindowStack, AWindowOnItsWayOutTakesNoTouchesAndEndsWithItsAnimation) {
    Push("Main");
    const auto leaving =
        Push("Offer", R"(exitAnimation="true")", R"(<GraphicRaycaster/><Animator><controller triggers="HideAnim">
        <State name="Shown"/><State name="Hide" on="HideAnim" length="0.5"><Event call="OnHidden"/></State>
        </controller></Animator>)");
    // The window lives until its half-second Hide state calls OnHidden: still there after 0.3
    // seconds, gone after 0.6.
    windows->Pop();
    Seconds(0.3);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaving->Host()));
    EXPECT_TRUE(leaving->GetComponent<GraphicRaycaster>()->IsEnabled()) << "it shields what lies below";
    Seconds(0.3);
    EXPECT_FALSE(leaving);
}

TEST_F(WindowStack, QueuedPopUpsRunByPriorityThenAgeOnceTheirConditionHolds) {
    using enum UIQueueManager::ElementType;
    UIQueueManager& queue = *m.uiQueueManager;
    const auto onMain = UIQueueManager::IsMainWindowOnTop;
    const auto note = [this](const char* word) { return Callback<>(this, [word] { heard.emplace_back(word); }); };
    // Its condition is false throughout, so it is the one element left in the queue at the end.
    queue.AddElement(
        NEW_CONTENT_WINDOW, [] { return false; }, note("never"));
    // Replaced by the unique element of the same type that the EVENT_CLAIM callback adds, before
    // its own turn comes.
    queue.AddUniqueElement(RATE_US, onMain, note("replaced"));
    queue.AddElement(LOCATION_UNLOCKED, onMain, note("location"));
    queue.AddElement(LEVEL_UP, onMain, note("level 2"));
    queue.AddElement(LEVEL_UP, onMain, note("level 3"));
    // A callback that throws must leave the queue and let the others run.
    queue.AddElement(REJOIN_DUEL, onMain, {this, [] { throw std::runtime_error("no duel"); }});
    queue.AddElement(EVENT_CLAIM, onMain, {this, [&] { queue.AddUniqueElement(RATE_US, onMain, note("rate")); }});
    Frames(3);
    EXPECT_THAT(heard, ElementsAre());

    ExpectError("no duel");
    Push("Main");
    Frames();
    // Both level pop-ups run before the location although they were added later, as the type
    // decides first; between equals the older goes first.
    EXPECT_THAT(heard, ElementsAre("level 2", "level 3", "location"));
    Frames(3);
    EXPECT_THAT(heard, ElementsAre("level 2", "level 3", "location", "rate"));
    EXPECT_EQ(queue.Count(), 1);
}

}  // namespace
}  // namespace vantel
