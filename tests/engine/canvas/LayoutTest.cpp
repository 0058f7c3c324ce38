/*
 * Checks where layout groups and size fitters place their children, comparing each object's box
 * with worked out edges on a canvas of 1000 by 500, y upwards. Changes made after Show take effect
 * in the next frame, or at once through Layout::ForceRebuild.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/Text.h"
#include "tests/support/CanvasTest.h"

namespace engine {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowKeepsOwnSizesAndSharesTheRest) {
    Show(R"(<Object><HorizontalLayoutGroup padding="20 50" spacing="10"/>
              <Object name="fixed" size="100"/>
              <Object name="one"/>
              <Object name="free" size="10"><LayoutElement ignoreLayout="true"/></Object>
              <Object name="two" height="200"><LayoutElement flexibleWidth="2"/></Object>
            </Object>)");
    // Of 1000, padding takes 40, two gaps 20 and "fixed" 100, leaving 840. Shared 1 to 2, that is
    // 280 for "one" and 560 for "two". "free" takes no part and stays centred.
    EXPECT_THAT(Box("fixed"), IsBox(20, 200, 120, 300));
    EXPECT_THAT(Box("one"), IsBox(130, 50, 410, 450));
    EXPECT_THAT(Box("two"), IsBox(420, 150, 980, 350));
    EXPECT_THAT(Box("free"), IsBox(495, 245, 505, 255));

    Named("fixed").SetActive(false);
    Named("two").Destroy();
    Frames();
    // Inactive and destroyed children give up both room and gap, so "one" gets the whole 960.
    EXPECT_THAT(Box("one"), IsBox(20, 50, 980, 450));
}

TEST_F(LayoutTest, NestedGroupsGrowWithTheirTextInOneFrameAndThenRest) {
    Show(
        R"(<Object name="box" anchor="top" width="300"><VerticalLayoutGroup padding="10"/><ContentSizeFitter height="true"/>
              <Object><HorizontalLayoutGroup/><Object size="80 20"/><Object name="text"><Text/></Object></Object>
              <Object name="foot" height="30"/>
            </Object>)");
    // Padding 10, row 20, foot 30 and padding 10 make 70, down from the top at 500.
    EXPECT_THAT(Box("box"), IsBox(350, 430, 650, 500));

    Text& text = The<Text>("text");
    text.SetText("a text that needs three lines");
    Frames();
    EXPECT_EQ(text.Arranged().lines.size(), 3);
    EXPECT_NEAR(Box("foot").max.y, 490 - text.Arranged().size.y, 0.01);
    EXPECT_NEAR(Box("box").min.y, Box("foot").min.y - 10, 0.01);

    // A colour does not affect sizes, so changing it must not cause a rebuild.
    const auto layouts = Layout::RebuildCount();
    text.SetColor(Color::Black());
    Frames(5);
    EXPECT_EQ(Layout::RebuildCount(), layouts);
}

TEST_F(LayoutTest, AGridWrapsToItsWidthAndFittersFollowTheirParent) {
    Show(R"(<Object name="grid" anchor="top-left" width="340"><ContentSizeFitter height="true"/>
              <GridLayoutGroup cellSize="100 50" spacing="20 10"/><Object name="cell{n}" repeat="4"/>
            </Object>
            <Object name="frame" size="400 100"><Object name="square"><AspectRatioFitter/></Object></Object>)");
    // Three cells and two gaps fill 3 * 100 + 2 * 20 = 340 exactly; the fourth starts a second
    // row, making the height 110.
    EXPECT_THAT(Box("cell3"), IsBox(240, 450, 340, 500));
    EXPECT_THAT(Box("cell4"), IsBox(0, 390, 100, 440));
    EXPECT_THAT(Box("grid"), IsBox(0, 390, 340, 500));

    The<RectTransform>("frame").SetSize({200, 300});
    Frames();
    // The square takes the shorter side of its parent, now 200, and stays centred.
    EXPECT_THAT(Box("square"), IsBox(400, 150, 600, 350));
}

TEST_F(LayoutTest, AForcedLayoutNeedsNeitherAFrameNorAnActiveObject) {
    Show(R"(<Object name="hidden" active="false"><Object name="row" height="50">
              <HorizontalLayoutGroup spacing="5"/><ContentSizeFitter width="true"/><Object size="40" repeat="3"/>
            </Object></Object>)");
    Layout::ForceRebuild(The<RectTransform>("hidden"));
    // Three children of 40 and two gaps of 5.
    EXPECT_FLOAT_EQ(The<RectTransform>("row").Width(), 130);
}

}  // namespace
}  // namespace engine
