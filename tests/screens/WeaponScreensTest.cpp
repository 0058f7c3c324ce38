/*
 * Checks the weapon screens, from the geometry of a tree's lines up to whole screens played by
 * script. The first tests call static functions or draw a single line. The later ones share
 * WeaponScreensTest and work on the equipment manager's current weapon: they buy traits, open a
 * window with a Play script or by pushing it, and compare what is visible with the models. Where a
 * script has no fitting step, such as giving a row another trait during a roll, they call the
 * component directly.
 */
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentTypes.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/equipment/WeaponTokenState.h"
#include "screens/weapons/SkillTreeLine.h"
#include "screens/weapons/TreeNode.h"
#include "screens/weapons/WeaponRollWindows.h"
#include "screens/weapons/WeaponSkillTreeWindow.h"
#include "screens/weapons/WeaponTraitRollElement.h"
#include "tests/screens/ScreenTest.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/PictureTest.h"
#include "ui/tooltips/ATooltip.h"

namespace vantel {
namespace {

// The sides at both ends decide the corners. From right to left with an end at (100, 60) the line
// turns twice, halfway across at x = 50; from right to top one corner at (100, 0) is enough. Ends
// at the same height need no corner, and top to top gets none either.
TEST(SkillTreeLineTest, BendsByTheSidesItLeavesAndEnters) {
    const Vec2 left(0, 0.5f), right(1, 0.5f), top(0.5f, 1), bottom(0.5f, 0);
    const std::tuple<Vec2, Vec2, Vec2, std::vector<Vec2>> cases[] = {
        {right, {100, 0}, left, {}},
        {right, {100, 60}, left, {{50, 0}, {50, 60}}},
        {right, {100, -60}, top, {{100, 0}}},
        {top, {100, 60}, left, {{0, 60}}},
        {bottom, {100, -60}, top, {{0, -30}, {100, -30}}},
        {top, {100, 60}, top, {}},
    };
    for (const auto& [leaves, end, enters, expected] : cases) {
        EXPECT_EQ(SkillTreeLine::Breaks({0, 0}, leaves, end, enters), expected);
    }
}

/// The lines of a tree have their objects at the tree's corner, and their points anywhere in it.
class PolyLinePictureTest : public engine::CanvasTestOn<engine::PictureTest> {
protected:
    // PolyLine is registered here so that the markup given to Show can name it. The plain black
    // background makes a white pixel proof of the line.
    PolyLinePictureTest() {
        ComponentTypes::Add<PolyLine>();
        Spawn(R"(<Object><Camera clearFlags="SolidColor" backgroundColor="#000" orthographic="true"/></Object>)");
    }
};

TEST_F(PolyLinePictureTest, ShowsWhereItsPointsAreHoweverFarItsObjectIs) {
    // As in a tree scrolled far to the right: its corner is well off the screen.
    Show(
        R"(<Object name="line" size="0" anchor="left" offset="-2000 0"><PolyLine thickness="40" color="#fff"/></Object>)");
    // Points count from the object, which lies 2000 to the left of the screen's left edge, so 2300
    // and 2700 land at 300 and 700. The object's own size is 0 and tells nothing about where the
    // line can be seen.
    The<PolyLine>("line").SetPoints({{2300, 0}, {2700, 0}});
    EXPECT_TRUE(engine::IsColor(engine::Probe(Picture(), 0.5f, 0.5f), "#fff"));
}

// Below the maximum the bar runs from 0.08 to about 0.95, so 9.999 of 10 still leaves a gap and 10
// itself jumps to 1. In the last case both limits are 2: dividing by their difference would be a
// division by zero, and the bar counts as full.
TEST(TraitBarTest, IsNeverEmptyAndFullOnlyAtTheMaximum) {
    EXPECT_FLOAT_EQ(WeaponTraitRollElement::BarPosition(2, 2, 10), 0.08f);
    EXPECT_NEAR(WeaponTraitRollElement::BarPosition(9.999f, 2, 10), 0.95f, 0.001f);
    EXPECT_EQ(WeaponTraitRollElement::BarPosition(10, 2, 10), 1);
    EXPECT_EQ(WeaponTraitRollElement::BarPosition(1, 2, 2), 1);
}

class WeaponScreensTest : public ScreenTest {
protected:
    static std::shared_ptr<WeaponState> Weapon() { return Manager::m.equipmentManager->CurrentWeaponState(); }

    /// Buys the first traits, in the tree's order.
    void Buy(int count) {
        // Counting starts at the first trait on each call, so a second Buy in a test would ask for
        // the same traits again.
        for (int i = 0; i < count; ++i) Manager::m.equipmentManager->UpgradeWeaponTrait(Weapon()->weaponTraits.at(i));
        game.Frames(3);
    }
};

TEST_F(WeaponScreensTest, TheLessonNamesTheButtonItLights) {
    Play({R"(content {"settings": {"enableTutorialBlends": true}})", "server advanced", "home", "tap weaponButton",
          "wait TutorialWindow", "tap nextStepButton", "seconds 1", "expect 2/2"});
    const Rect lit = Canvases::ScreenRect(*Visible<RectTransform>("glow"));
    const auto button = Visible<RectTransform>("upgradeButton");
    // The centre is compared, not the outline, so the glow may be of another size than the button.
    EXPECT_TRUE(lit.Contains(Canvases::ScreenRect(*button).Center()));
    EXPECT_EQ(Visible<Text>("TutorialWindow/title")->VisibleText(),
              button->Host().FindDescendant("label")->GetComponent<Text>()->VisibleText());
}

TEST_F(WeaponScreensTest, OnlyAnOpenAndAffordableTraitIsBought) {
    Buy(1);
    // Exactly the price of the second trait: its purchase must still go through, and nothing is
    // left for forest_bounty.
    Weapon()->Token()->amount.SetValue(Weapon()->weaponTraits.at(1)->PurchaseCost());
    Play({"tap weaponButton", "tap upgradeButton", "tap forest_accuracy_price", "wait WeaponTraitRollSingleWindow",
          "tap closeButton", "tap forest_bounty", "expect You need more tokens."});

    // Runs the handler itself, whatever state the button is in, so a refusal has to come from the
    // code behind it. The tree must be the current window by then, which is why the script closes
    // the roll window first.
    const auto forceTap = [](std::string_view name) {
        Windows().GetCurrentWindow()->Host().FindDescendant(name)->GetComponent<Button>()->onClick();
    };
    forceTap("forest_bounty_price");
    Weapon()->Token()->amount.SetValue(1000);
    forceTap("forest_combo_price");
    forceTap("forest_accuracy_price");
    // The two requests are the one from Buy and the one from the tap on forest_accuracy_price. A
    // forced tap that got through would make them three.
    Play({"expect-no You need more tokens.", "expect-server received UpgradeWeaponRequest => 2"});
    EXPECT_EQ(Weapon()->Token()->amount.Value(), 1000);
}

TEST_F(WeaponScreensTest, TheTreeOpensAtItsFrontierAndMayBeEmpty) {
    Buy(10);
    // No step scrolls before forest_dead_eye is tapped, so the tree has to open with it within
    // reach.
    Play({"tap weaponButton", "tap upgradeButton", "tap forest_dead_eye", "tap backButton"});

    // A copy, because clearing the traits of the weapon's own model would change it for the
    // running game too.
    auto bare = std::make_shared<WeaponContentModel>(*Weapon()->contentModel);
    bare->traits.clear();
    Windows().Push<WeaponSkillTreeWindow>()->Setup(std::make_shared<WeaponState>(bare, nullptr));
    Play({"wait WeaponSkillTreeWindow", "expect-hidden forest_weight"});
}

TEST_F(WeaponScreensTest, ATraitsTooltipLeavesItsNodeAndItsPriceInSight) {
    Play({"tap weaponButton", "tap upgradeButton", "wait WeaponSkillTreeWindow"});
    const auto box = [](const SceneObject& object) {
        return Canvases::ScreenRect(*object.GetComponent<RectTransform>());
    };
    const auto nodes = TopWindow()->GetComponentsInChildren<TreeNode>();
    // Without nodes the loop below would pass without having checked anything.
    ASSERT_FALSE(nodes.empty());
    for (const auto& node : nodes) {
        const std::string id = node->Model()->Id();
        const auto tooltip = node->GetComponentInChildren<ATooltip>();
        tooltip->SetActive(true);
        game.Seconds(0.5);
        const Rect explained = Canvases::ScreenRect(tooltip->Box());
        EXPECT_FALSE(explained.Overlaps(box(node->Host()))) << id;
        EXPECT_FALSE(explained.Overlaps(box(*TopWindow()->FindDescendant(id + "_price")))) << id;
    }
}

TEST_F(WeaponScreensTest, MaxedTraitsComeLastAndCannotBeRerolled) {
    Buy(3);
    const auto& traits = Weapon()->weaponTraits;
    traits[0]->currentValue.SetValue(traits[0]->MaxValue());
    Play({"tap weaponButton", "tap randomSkillsButton", "seconds 1"});

    auto rows = Windows().GetCurrentWindow()->GetComponentsInChildren<WeaponTraitRollElement>();
    // Sorted from the top of the screen down, since the order in which the rows are found need not
    // be the order shown.
    std::ranges::sort(rows, std::greater(), [](const auto& row) { return row->Host().Position().y; });
    ASSERT_EQ(rows.size(), 3U);
    for (size_t i = 0; i < rows.size(); ++i) {
        // With three traits the rows from the top are 1, 2 and 0: the maxed trait 0 moves to the
        // end and the others keep their order.
        EXPECT_EQ(rows[i]->Model(), traits[(i + 1) % 3]);
        EXPECT_EQ(rows[i]->Host().FindChild("multiRerollButton")->GetComponent<Button>()->Interactable(), i < 2);
    }
}

// On a slow machine real time runs ahead of the frames: the result must still wait for the count to reach the roll.
TEST_F(WeaponScreensTest, ARollCountsUpToItsValueBeforeItsResultShows) {
    Buy(1);
    Windows().Push<WeaponTraitRollSingleWindow>()->Setup(Weapon()->weaponTraits[0], false);
    Play({"wait WeaponTraitRollSingleWindow"});
    const auto text = [](std::string_view name) -> std::optional<std::string> {
        const auto found = Inspector::FindVisible(name);
        if (found.empty()) return std::nullopt;
        return found.at(0)->GetComponent<Text>()->VisibleText();
    };

    for (int round = 0; round < 2; ++round) {
        Play({"tap singleRerollButton"});
        std::string counted;
        std::optional<std::string> result;
        for (int frame = 0; frame < 600 && !result; ++frame) {
            // Read before the frame runs, so that counted holds the last number shown before the
            // result. Once the label is gone, the earlier reading stays.
            counted = text("currentValue").value_or(counted);
            game.Lag(4 * Time::frameSeconds);
            game.Frames();
            result = text("currentValueUp");
            if (!result) result = text("currentValueDown");
        }
        ASSERT_TRUE(result) << round;
        // Within the last frame's step of the count.
        EXPECT_GE(std::stof(counted), 0.97f * std::stof(*result)) << counted << " then " << *result;
        // Gives the first round's result time to go, as the next round would otherwise take it for
        // its own.
        game.Seconds(3);
    }
}

TEST_F(WeaponScreensTest, RollsEndOnTheBestValueAndStayWithTheirTrait) {
    Buy(2);
    const auto& traits = Weapon()->weaponTraits;
    const auto window = Windows().Push<WeaponTraitRollSingleWindow>();
    window->Setup(traits[0], false);
    const auto row = window->GetComponentInChildren<WeaponTraitRollElement>();
    const auto bulk = row->Host().FindChild("multiRerollButton")->GetComponent<Button>();
    const auto shown = [] { return Inspector::FindVisible("currentValue").at(0)->GetComponent<Text>()->VisibleText(); };

    for (int round = 0; round < 3 && bulk->Interactable(); ++round) {
        Play({"tap multiRerollButton", "seconds 0.5"});
        // Half a second in, the roll is still running, and a second one must not start on top of
        // it.
        EXPECT_FALSE(bulk->Interactable());
        game.Seconds(5);
        EXPECT_EQ(shown(), traits[0]->DisplayCurrentValue());
    }

    row->Setup(traits[1]);
    // Called directly so that no frame passes between the three lines: the roll starts for
    // traits[1] and its row shows traits[0] before it can finish. The gain must go to the first,
    // and the text must stay with the second.
    bulk->onClick();
    row->Setup(traits[0]);
    game.Frames(10);
    EXPECT_GT(traits[1]->currentValue.Value(), traits[1]->MinValue());
    EXPECT_EQ(shown(), traits[0]->DisplayCurrentValue());
}

}  // namespace
}  // namespace vantel
