/*
 * Checks the small widgets from outside: a prefab or a few lines of markup are shown, a finger or
 * a direct call works the widget, and the test reads texts, sprites, tints and what the listeners
 * heard. Most of them need game time to pass between the act and the check, which Frames and
 * Seconds provide. Listeners are registered with the test itself as their owner and write into
 * local variables.
 */
#include "core/assets/AssetBundleImage.h"
#include "core/assets/MaterialManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Displays.h"
#include "ui/widgets/GraphicSwaps.h"
#include "ui/widgets/Relays.h"
#include "ui/widgets/Selectors.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {
namespace {

using testing::ElementsAre;

class SmallWidgetsTest : public WidgetTest {
protected:
    /// One letter a star: its state, in lower case while its image cannot be seen, or "-" while it is inactive.
    std::string StarRow() const {
        // The number of the state picks the letter, so the order in both strings has to match the
        // order of the star states.
        std::string row;
        for (const auto& star : The<StarsPanel>("row").stars) {
            const auto image = star->Host().FindDescendant("image");
            // A star can be hidden in two ways, by a disabled image or by one scaled down to
            // nothing, and both count as unseen.
            const bool seen = image->GetComponent<Image>()->IsActiveAndEnabled() && image->LocalScale().x > 0;
            row += star->Host().IsActive() ? (seen ? "HVLU" : "hvlu")[static_cast<int>(star->State())] : '-';
        }
        return row;
    }
};

TEST_F(SmallWidgetsTest, StarsShowEarnedBonusAndLast) {
    Show(R"(<Object name="row" use="Kit/Stars"/>)");
    StarsPanel& panel = The<StarsPanel>("row");
    panel.SetStars(11, 0);
    EXPECT_EQ(StarRow(), "VVVVVVVVVVL");
    // Two earned stars and one bonus star make VVU. Showing all then fills up with seven empty
    // ones, while the last star of the eleven stays inactive.
    panel.SetStars(2, 1);
    panel.ShowAllStars(true);
    EXPECT_EQ(StarRow(), "VVUhhhhhhh-");

    Show(R"(<Object name="row" use="Kit/Stars" showLastStar="false"/>)");
    The<StarsPanel>("row").SetStars(11, 0);
    // The last star is still active and has its state, but its image must not be seen.
    EXPECT_EQ(StarRow(), "VVVVVVVVVVl");
}

TEST_F(SmallWidgetsTest, StarsAppearOneByOneAndNoMoreThanTheRowHas) {
    Show(R"(<Object name="row" use="Kit/StarsReveal"/>)");
    StarsPanel& panel = The<StarsPanel>("row");
    panel.SetStars(11, 0);
    Frames();
    // The states are in place before the reveal starts; what is missing is the sight of the
    // images.
    EXPECT_EQ(StarRow(), "vvvvvvvvvvl");
    // Forty is more than the eleven stars of the row, so the routine has to stop at the end of the
    // row by itself.
    panel.StartRoutine(panel.ShowStarsOneByOne(40, 0.2f));
    // Stars come at 0, 0.2 and 0.4 seconds, which makes three by now. The eleventh is due at 2
    // seconds, well within the next wait.
    Seconds(0.5);
    EXPECT_EQ(StarRow(), "VVVvvvvvvvl");
    Seconds(3);
    EXPECT_EQ(StarRow(), "VVVVVVVVVVL");
}

TEST_F(SmallWidgetsTest, AStepperStopsAtItsEnds) {
    Show(R"(<Object name="stepper" use="Kit/Stepper"/>)");
    auto& stepper = The<TwoButtonSelector>("stepper");
    std::vector<float> heard;
    // The range is 0.5 to 1 in steps of 0.25, starting at 1. The first increment and the third
    // decrement run into an end and must not be heard, which leaves three calls for five taps.
    // Quarters are exact in a float, so the values can be compared directly.
    stepper.Setup(0.5f, 1, 0.25f, 1, {{this, [&](float value) { heard.push_back(value); }}});
    for (const auto* button : {"increment", "decrement", "decrement", "decrement", "increment"}) {
        finger.Tap(Named(std::string(button) + "Button"));
    }
    EXPECT_THAT(heard, ElementsAre(0.75f, 0.5f, 0.75f));
    EXPECT_EQ(The<Text>("amount").GetText(), "0.75");
    // A step of zero could never move the value and is refused.
    EXPECT_THROW(stepper.Setup(0, 1, 0, 0), std::invalid_argument);
}

TEST_F(SmallWidgetsTest, ASwitchTellsOfChangesButNotOfItsDefault) {
    Show(R"(<Object name="switch" use="Kit/Switch"/>)");
    std::vector<bool> heard;
    // The default is shown through the graphics alone; the listener hears nothing until the tap.
    The<TwoStateToggleGroup>("switch").Setup(true, {this, [&](bool on) { heard.push_back(on); }});
    EXPECT_TRUE(Named("onGraphics").IsActive());
    finger.Tap(Named("switch"));
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_TRUE(Named("offGraphics").IsActive() && !Named("onGraphics").IsActive());
}

TEST_F(SmallWidgetsTest, SwapsApplyTheirStateAndLockingKeepsTheOwnLook) {
    Show(R"(<Object name="swap"><Image/><ColorSwap inactiveColor="#000"/><SpriteSwap activeSprite="coin"/></Object>
            <Object name="locked" active="false"><Image color="#f00"/><LockedGraphic/></Object>)");
    // No state has been set yet, so a swap has to apply its inactive look when it is shown.
    EXPECT_EQ(The<Image>("swap").GetColor(), Color::Black());
    The<SpriteSwap>("swap").SetActive(true);
    EXPECT_EQ(The<Image>("swap").GetSprite()->Name(), "coin");

    const Color red{1, 0, 0, 1};
    Image& image = The<Image>("locked");
    auto& locked = The<LockedGraphic>("locked");
    // The object is still inactive here, so the image must keep its own red.
    locked.SetActive(false);
    EXPECT_EQ(image.GetColor(), red);
    locked.SetActive(true);
    // Locking again after an unlock, and before the object wakes, must not make the swap take the
    // locked look for the image's own. The last two checks would then fail to get red and the
    // empty material back.
    locked.SetActive(false);
    Named("locked").SetActive(true);
    EXPECT_NE(image.GetMaterial(), nullptr);
    EXPECT_NE(image.GetColor(), red);
    locked.SetActive(true);
    EXPECT_EQ(image.GetMaterial(), nullptr);
    EXPECT_EQ(image.GetColor(), red);
}

TEST_F(SmallWidgetsTest, TintsReachTheirTrees) {
    Show(
        R"(<Object name="tinted"><TintedGraphic color="#000"/><Object name="asleep" active="false"><Image/></Object></Object>
            <Object><UIColorAdjust color="#000"/>
              <Object name="plain"><Image/></Object><Object name="kept" tag="Dont Affect Interactable Color"><Image/></Object>
            </Object>)");
    // The tint has to reach inactive children as well, since nothing else would colour them when
    // they wake.
    EXPECT_EQ(The<Image>("asleep").Tint(), Color::Black());
    EXPECT_EQ(The<Image>("plain").Tint(), Color::Black());
    // The tag exempts an object from the tint of the tree it stands in.
    EXPECT_EQ(The<Image>("kept").Tint(), Color::White());

    auto& tinted = The<TintedGraphic>("tinted");
    // Switching off gives the children back their white, and switching on again does not bring the
    // old tint back. A new colour is what gets applied, within a frame.
    tinted.SetEnabled(false);
    tinted.SetEnabled(true);
    Frames();
    EXPECT_EQ(The<Image>("asleep").Tint(), Color::White());
    tinted.color = Color::Clear();
    Frames();
    EXPECT_EQ(The<Image>("asleep").Tint(), Color::Clear());
}

TEST_F(SmallWidgetsTest, APriceButtonShowsOnlyWhatItIsGiven) {
    Show(R"(<Object name="buy" use="Kit/PriceButton"/>)");
    auto& button = The<ButtonBase>("buy");
    button.SetText(AssetBundleEntry{"gem_small"}, 25);
    Frames(2);
    EXPECT_FALSE(Named("mainText").IsActive());
    EXPECT_EQ(The<Text>("priceAmountDisplayer").GetText(), "25");
    EXPECT_EQ(The<Image>("buttonImage").GetSprite()->Name(), "gem_small");
    // Icon and amount stand side by side: the right edge of the icon may touch the left edge of
    // the number but not cross it.
    EXPECT_LE(Box("buttonImage").max.x, Box("priceAmountDisplayer").min.x);

    button.TurnOffButton();
    EXPECT_EQ(Canvases::Visible().size(), 1);
}

TEST_F(SmallWidgetsTest, ALeagueBadgeIsFilledAndCanBeTappedUntilForbidden) {
    Show(R"(<Object name="league" use="Kit/Button">
              <LeagueIconElement leagueNumberText="@label" maxTrophiesText="@most" button="@."/>
              <Object name="most" use="Kit/Caption"/>
            </Object>)");
    int taps = 0;
    The<LeagueIconElement>("league").Setup({this, [&] { ++taps; }});
    // League and trophies are checked as ranges, not as fixed values. MatchesRegex must match the
    // whole text, so 11 or an empty label fails.
    EXPECT_THAT(The<Text>("label").GetText(), testing::MatchesRegex("[1-9]|10"));
    EXPECT_LT(std::stoi(The<Text>("most").GetText()), 3500);
    finger.Tap(Named("league"));
    The<LeagueIconElement>("league").SetAllowTap(false);
    // The tap after the ban must leave the count at one.
    finger.Tap(Named("league"));
    EXPECT_EQ(taps, 1);
}

TEST_F(SmallWidgetsTest, OnlyWebAndMailLinksAreOpened) {
    Show(R"(<Object name="text"><Text/><HyperlinkController/></Object>)");
    // The refused link has to be reported, and the error is announced before the loop causes it.
    ExpectError("file:///etc/passwd");
    // The capitals in the last one make sure that the case of the scheme does not matter.
    for (const std::string address : {"https://example.org/terms", "file:///etc/passwd", "MAILTO:a@example.org"}) {
        The<Text>("text").SetText("<link=\"" + address + "\">terms</link>");
        finger.Tap(Named("text"));
        // A tap beside the text must open nothing, or the list below would hold more than two
        // entries.
        finger.Tap({10, 10});
    }
    EXPECT_THAT(device->openedAddresses, ElementsAre("https://example.org/terms", "MAILTO:a@example.org"));
}

TEST_F(SmallWidgetsTest, AnimationsReachListenersAndLearnTheScreensShape) {
    // The markup contains a bracket followed by a quote, after Trigger(1), which would end a plain
    // raw string; hence the xml delimiter.
    Show(R"xml(<Object name="it"><AnimationEventDispather/><AspectRatioAnimator/>
              <Animator><controller floats="AspectRatio"><Event time="0.2" call="Trigger(1)"/></controller></Animator>
            </Object>)xml");
    std::vector<int> heard;
    The<AnimationEventDispather>("it").onAnimationTriggered.Add(
        this, [&](const AnimationEventDispather::Parameters& event) { heard.push_back(event.intParameter); });
    Seconds(0.5);
    EXPECT_THAT(heard, ElementsAre(1));
    // The canvas is 1000 by 500, so the ratio is 2.
    EXPECT_EQ(The<Animator>("it").GetFloat("AspectRatio"), 2);
}

}  // namespace
}  // namespace vantel
