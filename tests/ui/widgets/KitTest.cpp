/*
 * Loads the widget kit's templates and works them as a player would, with taps, a fling and a turn
 * of the device. Galleries put many widgets on one screen, and the tests draw them offscreen to
 * compare pixels, count draw calls and check that boxes stay where they belong. Pauses let
 * animations and layouts move on before anything is measured.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/render/Graphics.h"
#include "engine/system/RawInput.h"
#include "tests/support/PictureTest.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/tooltips/TooltipBoxes.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Displays.h"
#include "ui/widgets/GraphicSwaps.h"
#include "ui/widgets/Selectors.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {
namespace {

using KitTest = WidgetTest;

TEST_F(KitTest, EveryPartAndControllerLoads) {
    for (const std::string& name : Resources::List("templates/Kit", ".xml")) {
        // Palettes are passed over here. Templates are asked for with their folder, the
        // controllers below by bare name.
        if (!name.ends_with("Palette")) EXPECT_TRUE(Templates::Load("Kit/" + name)) << name;
    }
    for (const std::string& name : Resources::List("controllers/Kit", ".xml")) {
        EXPECT_TRUE(Resources::Load<AnimatorController>(name)) << name;
    }
}

TEST_F(KitTest, APopUpShieldsWhatIsBelowAndEndsItsWindowAfterHiding) {
    ComponentTypes::Add<Window>();
    WriteAsset("templates/Ask.xml", R"(<Object use="Kit/PopUp" title="ask_title"><Window/></Object>)");
    WriteTexts(R"({"ask_title": "Sure?"})");
    // The type, template and text were added after the game had started, so it has to start again
    // to pick them up.
    RestartGame();
    root = Templates::Instantiate("Ask");
    Seconds(0.5);
    EXPECT_EQ(The<Text>("title").GetText(), "SURE?");
    // Near the corner the dimmer is hit first, so a touch beside the panel does not reach what
    // lies below.
    EXPECT_EQ(Canvases::Raycast({5, 5}).at(0)->Host().Name(), "dimmer");
    EXPECT_EQ(Canvases::Raycast({500, 250}).at(0)->Host().Name(), "panel");
    root->GetComponent<Animator>()->SetTrigger("HideAnim");
    Seconds(0.5);
    // The pop-up has destroyed its own root by now, which the handle shows by turning empty.
    EXPECT_FALSE(root);
}

TEST_F(KitTest, TheGalleryAnswersAFingerAndIsDrawnInFewCalls) {
    Display display({.width = 1920, .height = 1080, .offscreen = true});
    Spawn(R"(<Object><Camera clearFlags="SolidColor"/></Object>)");
    root = Templates::Instantiate("Kit/Gallery");
    The<Animator>("tab").SetBool("Selected", true);
    The<Animator>("shutTab").SetBool("Interactable", false);
    The<ButtonBase>("price").SetText(AssetBundleEntry{"gem_small"}, 120);
    The<TwoButtonSelector>("stepper").Setup(30, 60, 15, 45);
    The<StarsPanel>("stars").SetStars(6, 2);
    Seconds(0.5);

    finger.Tap(Named("slider"));
    EXPECT_NEAR(The<Slider>("slider").Value(), 0.5, 0.01);
    finger.Tap(Named("dropdown"));
    // The options get their places in this frame. With y counted upwards, an option below the
    // dropdown has its top under the dropdown's bottom edge.
    Frames();
    EXPECT_LT(Box("Deutsch").max.y, Box("dropdown").min.y);
    finger.Tap(Named("Deutsch"));
    EXPECT_EQ(The<Dropdown>("dropdown").Value(), 1);

    const Bitmap picture = DrawPicture(display);
    // Read before anything else is drawn, so that the count belongs to the picture just taken.
    EXPECT_LE(Graphics::Statistics().drawCalls, 20);
    finger.Fling(Box("row2").Center(), Box("row1").Center());
    // 20,000 pixels are about one in a hundred of 1920 x 1080, enough to show that the rows have
    // moved.
    EXPECT_GT(CountDifferences(DrawPicture(display), picture), 20'000);
}

TEST_F(KitTest, AScreenKeepsItsContentClearOfANotchButNotItsBackground) {
    Display display({.width = 2340, .height = 1080, .offscreen = true});
    Spawn(R"(<Object><Camera clearFlags="SolidColor" backgroundColor="#f0f"/></Object>)");
    root = Templates::Instantiate("Kit/Gallery");
    Seconds(0.5);
    const float plainLeft = Box("price").min.x;
    const float plainRight = Box("stars").max.x;

    Screen::SetInsets({130, 0, 90, 0});
    Frames();
    const Bitmap picture = DrawPicture(display);
    EXPECT_NEAR(Box("price").min.x, plainLeft + 130, 1);
    EXPECT_NEAR(Box("stars").max.x, plainRight - 90, 1);
    // 1 % of 2340 is about x 23, well inside the 130 on the left. Magenta there would be the
    // camera's clear colour, seen where no background is drawn.
    EXPECT_FALSE(IsColor(Probe(picture, 0.01f, 0.5f), "#f0f")) << "the background still fills the notch";
    // Insets belong to Screen and would carry over into later tests. A failed EXPECT does not end
    // the test, so this line is still reached.
    Screen::SetInsets(Vec4(0));
}

TEST_F(KitTest, APopUpOfWidgetsStaysWholeOnEveryShapeOfScreen) {
    Display display({.offscreen = true});
    Spawn(R"(<Object><Camera clearFlags="SolidColor" backgroundColor="#7a9"/></Object>)");
    root = Templates::Instantiate("Kit/WidgetGallery");
    The<ChestUI>("chest").Open();
    The<LeagueIconElement>("league").Setup({});
    The<LockedGraphic>("locked").SetActive(false);
    The<CardBonusDisplay>("bonusDisplay").SetBonus("12%");
    The<CardBonusDisplay>("bonusDisplay").SetUpgradeBonus("+3%");
    The<AreaToggle>("area").SetToggled(true);
    The<ButtonBase>("price").SetText(AssetBundleEntry{"coin_small"}, 4500);
    The<ButtonBase>("price").mainText->SetTextDontTranslate("UPGRADE");
    Named("mainText").SetActive(true);
    Seconds(0.5);
    finger.Tap(Named("dropdown"));
    EXPECT_TRUE(Named("opened").IsActive() && !Named("closed").IsActive() && Named("mark").IsActive());

    // Runs from 4:3 through 16:9 to 13:6. Boxes are read after drawing, once the layout has
    // followed the new size.
    for (const glm::ivec2& size : {glm::ivec2(960, 720), {1280, 720}, {1300, 600}}) {
        Screen::SetSize(size.x, size.y);
        const Bitmap picture = DrawPicture(display);
        const Rect panel = Box("panel");
        // Cutting the panel with the screen leaves it unchanged only if no part sticks out.
        EXPECT_EQ(panel.Intersection({Vec2(0), Vec2(size)}), panel);
        // 36 % of the height above the middle is still on the button, whose edge is at 50 %. The
        // backdrop has red 119 and green 170, so it cannot pass the check below by itself.
        const Vec2 onClose = Box("closeButton").Center() + Vec2(0, Box("closeButton").Height() * 0.36f);
        const Rgba pixel = picture.At(RoundToInt(onClose.x), RoundToInt(onClose.y));
        EXPECT_GT(pixel.r, pixel.g + 60) << size.x;
    }
}

TEST_F(KitTest, TheWidgetsThatFewScreensUseAreDrawnToo) {
    Display display({.width = 1280, .height = 720, .offscreen = true});
    Spawn(R"(<Object><Camera clearFlags="SolidColor" backgroundColor="#7a9"/></Object>)");
    root = Templates::Instantiate("Kit/SpareGallery");
    The<SkillTreeTooltip>("skill").ShowNoTokens(true);
    The<SimpleButton>("simple").text->SetText("SIMPLE");
    The<BuyWithCurrencyButton>("buy").textMain->SetText("BUY");
    The<BuyWithCurrencyButton>("buy").textLower->SetText("4500 coins");
    Seconds(0.5);

    auto& list = The<VirtualElementGroup>("items");
    // The parentheses matter: they make nine zeros, where braces would make two elements. The
    // object named tile serves as the template.
    list.AddWithData(&Named("tile"), std::vector(9, 0));
    list.NotifyElementListChanged();
    // Taken before the turn is sent, as the reference for how far it moves the panned object.
    const Rect resting = Box("panned");
    RawInput::Send(RawGyro{{0.2f, 0.2f, 0}});
    Seconds(0.4);
    const Bitmap arriving = DrawPicture(display);
    Seconds(2);
    // At 0.4 seconds the screen was still in motion, so the picture two seconds later has to
    // differ.
    EXPECT_GT(CountDifferences(DrawPicture(display), arriving), 2000);
    for (const auto& item : list.Elements()) {
        const Rect tile = Canvases::ScreenRect(*item->Rectangle());
        EXPECT_EQ(tile.Intersection(Box("pack")), tile);
    }
    EXPECT_GT(glm::distance(Box("panned").Center(), resting.Center()), 5);
}

}  // namespace
}  // namespace vantel
