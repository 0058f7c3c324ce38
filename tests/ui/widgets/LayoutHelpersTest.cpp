/*
 * Checks the layout helpers by where objects come to stand on a canvas 1000 wide and 500 high,
 * with y running upwards. Show builds a scene from markup, a test may then feed it touches, screen
 * insets or gyro readings, and Box or a component reads back the result. Boxes are given as left,
 * bottom, right, top and follow from the sizes in the markup.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/system/RawInput.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/layout/InjectPrefab.h"
#include "ui/layout/PackLayout.h"
#include "ui/layout/SafeArea.h"

namespace vantel {
namespace {

using LayoutHelpersTest = WidgetTest;

TEST_F(LayoutHelpersTest, AGridCentresItsLastLine) {
    struct Case {
        std::string_view fields;
        int children;
        Vec2 lastTopLeft;
    };
    // With three columns a full row is 3 * 100 + 2 * 10 = 320 wide, so a seventh cell alone in its
    // row starts at (320 - 100) / 2 = 110, two steps of 110 below 500. A sixth cell completes its
    // row and stays at 220. Growing from the lower left corner, or without a constraint, the last
    // cell is expected at the left edge instead.
    const Case cases[] = {
        {R"(constraint="FixedColumnCount" constraintCount="3")", 7, {110, 280}},
        {R"(constraint="FixedColumnCount" constraintCount="3")", 6, {220, 390}},
        {R"(constraint="FixedRowCount" startAxis="Vertical")", 3, {110, 445}},
        {R"(constraint="FixedColumnCount" startCorner="LowerLeft")", 3, {0, 500}},
        {"", 10, {0, 390}},
    };
    for (const auto& [fields, children, corner] : cases) {
        // The doubled braces come out of fmt as {n}, which numbers the repeated objects, so the
        // last cell of the first case is cell7.
        Show(fmt::format(R"(<Object><GridLayoutCentered spacing="10" childAlignment="top-left" {}/>
                              <Object name="cell{{n}}" repeat="{}"/></Object>)",
                         fields, children));
        EXPECT_THAT(Box(fmt::format("cell{}", children)), IsBox(corner.x, corner.y - 100, corner.x + 100, corner.y))
            << fields;
    }
    // No expectation follows: the case passes if a count of zero gets through the layout without a
    // failure.
    Show(R"(<Object><GridLayoutCentered constraint="FixedRowCount" constraintCount="0"/></Object>)");
}

TEST_F(LayoutHelpersTest, APackWrapsAndAlignsItsBlock) {
    const auto pack = [&](std::string_view fields) {
        // The pack spans 350 to 650 across and 150 to 350 upwards. The inactive child is wider
        // than the pack and must take no room, and the uneven pivot must not shift an item's box.
        Show(fmt::format(R"(<Object name="pack" size="300 200"><PackLayout distanceBetweenRows="20" {}/>
              <Object size="500" active="false"/><Object name="item{{n}}" repeat="3" size="100 40" pivot="0.2 0.7"/>
            </Object>)",
                         fields));
    };
    // Three items of 100 fill the 300 exactly, and an exact fit must not wrap.
    pack("");
    EXPECT_THAT(Box("item3"), IsBox(550, 310, 650, 350));
    // With the gaps a row of three needs 320, so it wraps after two. The block is then 210 by 100,
    // which centring puts at 395 with its top at 300. item3 starts at the block's left edge, not
    // in the middle of its row.
    pack(R"(elementSeparation="10" alignment="center")");
    EXPECT_THAT(Box("item2"), IsBox(505, 260, 605, 300));
    EXPECT_THAT(Box("item3"), IsBox(395, 200, 495, 240));

    The<PackLayout>("pack").AddElement(Spawn(R"(<Object name="late" size="50 40"/>)"));
    EXPECT_THAT(Box("late(Clone)"), IsBox(505, 200, 555, 240));
}

TEST_F(LayoutHelpersTest, AnOuterViewFollowsAnInnerDragOnlyPastItsThresholdAndNotFarPastItsEnd) {
    Show(R"(<Object name="outer"><ScrollView content="@pages" vertical="false"/><ParentScroll enableHorizontal="true"/>
              <Object name="pages" anchor="left" width="2000">
                <Object use="Kit/ScrollArea" anchor="left" width="1000"><NestedScroll/></Object>
              </Object>
            </Object>)");
    finger.Press({500, 250});
    // This move begins the drag, and distances count from here: 440 is 40 away and still leaves
    // the outer view alone, 420 is 60 away and moves it.
    finger.MoveTo({480, 250});
    const float begun = 480;
    finger.MoveTo({begun - 40, 250});
    EXPECT_NEAR(Box("pages").min.x, 0, 0.1);
    finger.MoveTo({begun - 60, 250});
    EXPECT_NEAR(Box("pages").min.x, -150, 0.1);
    // The finger is now 510 to the right of where the drag began. The range is 2000 - 1000 = 1000,
    // so -0.15 means the pages stand just 150 past their end.
    finger.MoveTo({990, 250});
    EXPECT_NEAR(The<ScrollView>("outer").NormalizedPosition().x, -0.15, 0.001);
    finger.Release();
    EXPECT_FALSE(The<ScrollView>("outer").IsDragging());
}

TEST_F(LayoutHelpersTest, ASlicedImageIsCutByItsFillAndScalesItsCaps) {
    WriteAsset("icons/bar.svg", R"(<svg width="100" height="100" data-border="20"/>)");
    const auto columns = [&](std::string_view fields) {
        Show(fmt::format(R"(<Object name="bar" size="200" pivot="0 0"><SlicedImage sprite="bar" {}/></Object>)",
                         fields));
        // Quads are stored column by column, three to a column with four vertices each, so the
        // same corner of the next column is 12 further on.
        const auto& vertices = The<Image>("bar").CurrentMesh().vertices;
        // Where each column ends, and the middle one's texture.
        return Vec4(vertices.at(2).position.x, vertices.at(14).position.x, vertices.at(26).position.x,
                    vertices[14].uv.x);
    };
    // Half of 200 cuts the image at 100. That is halfway through the middle column, which would
    // run from 20 to 180, so its texture ends at 0.5 and the last column has no width left.
    EXPECT_EQ(columns(R"(fillAmount="0.5")"), Vec4(20, 100, 100, 0.5f));
    EXPECT_EQ(Vec3(columns(R"(borderScale="2")")), Vec3(40, 160, 200));
    // Caps of 20 * 10 = 200 would overlap, so they share the width at 100 each.
    EXPECT_EQ(Vec3(columns(R"(borderScale="10")")), Vec3(100, 100, 200));
}

TEST_F(LayoutHelpersTest, ASafeAreaKeepsClearOfTheMarginsHoweverOftenItIsApplied) {
    // The insets are 100 on the left and 50 on the right. SCALE keeps the 850 between them, and
    // 850 / 1000 shrinks the height to 425, leaving 37.5 above and below. The margin modes shift
    // or scale for one side alone.
    const std::pair<std::string_view, Vec4> cases[] = {
        {"", {100, 0, 950, 500}},
        {R"(removeMargin="60")", {40, 0, 950, 500}},
        {R"(conformX="false")", {0, 0, 1000, 500}},
        {R"(mode="SCALE")", {100, 37.5f, 950, 462.5f}},
        {R"(mode="LEFT_MARGIN")", {100, 0, 1100, 500}},
        {R"(mode="RIGHT_MARGIN")", {-50, 0, 950, 500}},
        {R"(mode="LEFT_MARGIN_WITH_SCALE")", {100, 25, 1000, 475}},
        {R"(mode="RIGHT_MARGIN_WITH_SCALE")", {0, 12.5f, 950, 487.5f}},
    };
    for (const auto& [fields, box] : cases) {
        Screen::SetInsets(Vec4(0));
        Show(fmt::format(R"(<Object name="panel"><SafeArea refWidth="1000" {}/></Object>)", fields));
        EXPECT_THAT(Box("panel"), IsBox(0, 0, 1000, 500)) << fields;
        // The second round changes the top inset, which makes the area be applied again; margins
        // that added up would move the box.
        for (const float top : {0, 10}) {
            Screen::SetInsets({100, 0, 50, top});
            Frames();
        }
        EXPECT_THAT(Box("panel"), IsBox(box.x, box.y, box.z, box.w)) << fields;
    }

    ExpectError("Cannot apply safe area - no RectTransform found on lost");
    const auto lost = SceneObject::Create("lost");
    lost->AddComponent<SafeArea>();
    Frames();
    EXPECT_FALSE(lost);
}

TEST_F(LayoutHelpersTest, TiltingPansUpToTheLimit) {
    Show(R"(<Object name="layer"><GyroPanningUI maxOffset="40 20"/></Object>)");
    // Readings add up from call to call, so -10 after 10 leads back to the middle. The wait lets
    // the layer arrive before its position is rounded.
    const auto tilt = [&](Vec3 degrees) {
        RawInput::OnEvent()(RawGyro{degrees * degToRad});
        Seconds(1);
        return glm::round(Vec2(Named("layer").LocalPosition()));
    };
    EXPECT_EQ(tilt({0, 10, 0}), Vec2(20, 0));
    EXPECT_EQ(tilt({0, -10, 0}), Vec2(0, 0));
    EXPECT_EQ(tilt({10, 0, 0}), Vec2(0, -10));
    // The tilt is now 60 in all, which at the pace of the line before would give -60; the limit of
    // 20 holds it.
    EXPECT_EQ(tilt({50, 0, 0}), Vec2(0, -20));
}

TEST_F(LayoutHelpersTest, AnInjectedInstanceFollowsItsTemplateAndIsNotDoubledByCopying) {
    Show(
        R"(<Object name="slot" size="300 100"><InjectPrefab injectPrefab="Kit/Button" stretchAnchors="true"/></Object>)");
    auto& slot = The<InjectPrefab>("slot");
    const auto first = slot.InjectedInstance();
    EXPECT_EQ(slot.GetComponentFromInject<RectTransform>()->Size(), Vec2(300, 100));
    EXPECT_EQ(slot.InjectedInstance(), first);
    // The copy brings the injected child along and must not inject a second one beside it.
    EXPECT_EQ(Named("slot").Clone(root)->ChildCount(), 1);

    slot.injectPrefab = Templates::Require("Kit/Bar");
    const auto second = slot.InjectedInstance();
    // Both references must come out empty: the first instance gave way to the new template, the
    // second goes with its component.
    slot.DestroyComponent();
    Frames(2);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first || second);
}

}  // namespace
}  // namespace vantel
