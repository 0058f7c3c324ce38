/*
 * Checks how size, margin, offset, anchor and pivot become a box on a canvas of 1000 by 500, with
 * y counted from the bottom. Objects are spawned from XML and looked up by name. Later tests move,
 * resize and reparent them, then tie a canvas to a camera and the screen size.
 */
#include "engine/render/Camera.h"
#include "tests/support/CanvasTest.h"

namespace engine {
namespace {

using RectTransformTest = CanvasTest;

TEST_F(RectTransformTest, AttributesPlaceTheRectangleInAnyOrder) {
    // Boxes run left, bottom, right, top, but margins run left, top, right, bottom: 10 20 30 0 at
    // the top gives 10 to 1000 - 30 = 970, and a top of 500 - 20 = 480. A named anchor also sets
    // the pivot unless one is given.
    const std::pair<std::string, Vec4> cases[] = {
        {"", {0, 0, 1000, 500}},
        {R"(size="200 100")", {400, 200, 600, 300}},
        {R"(size="200 100" anchor="top-left" margin="10 20")", {10, 380, 210, 480}},
        {R"(margin="10 20" offset="-5 5" anchor="bottom-right" size="200 100")", {785, 25, 985, 125}},
        {R"(anchor="top" height="80" margin="10 20 30 0")", {10, 400, 970, 480}},
        {R"(size="50 80" anchor="stretch-bottom")", {0, 0, 1000, 80}},
        {R"(anchor="0.25 0.5" size="100")", {200, 200, 300, 300}},
        {R"(anchor="0.5 0 1 0.5" margin="10" pivot="top-left")", {510, 10, 990, 240}},
        {R"(anchor="top" pivot="center" size="100")", {450, 450, 550, 550}},
    };
    for (const auto& [attributes, box] : cases) {
        Show(R"(<Object name="it" )" + attributes + "/>");
        EXPECT_THAT(Box("it"), IsBox(box.x, box.y, box.z, box.w)) << attributes;
    }
}

TEST_F(RectTransformTest, AUserOfATemplateKeepsWhatItDoesNotSayAndTheTemplateKnowsItsSizes) {
    WriteAsset("templates/Tile.xml", R"(<Object size="200 100"><Object name="inner" margin="10"/></Object>)");
    EXPECT_EQ(Templates::Require("Tile")->FindChild("inner")->GetComponent<RectTransform>()->Size(), Vec2(180, 80));
    Show(R"(<Object use="Tile" anchor="top-right" width="300" active="false"/>)");
    // The user's width of 300 wins and the template's height of 100 stays, so the margin of 10
    // applies to 700 to 1000 by 400 to 500.
    EXPECT_THAT(Box("inner"), IsBox(710, 410, 990, 490));
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheRectangleAndItThenFollowsItsAnchor) {
    Show(R"(<Object name="panel" size="400"><Object name="it" anchor="right" size="100"/></Object>
            <Object name="other" anchor="left" size="200"/>)");
    Named("it").SetLocalPosition({150, 20, 0});
    EXPECT_EQ(The<RectTransform>("it").AnchoredPosition(), Vec2(-50, 20));
    The<RectTransform>("panel").SetSizeDelta({600, 400});
    EXPECT_THAT(Box("it"), IsBox(650, 220, 750, 320));

    Named("it").SetParent(&Named("other"), Keep::World);
    EXPECT_THAT(Box("it"), IsBox(650, 220, 750, 320));
    Named("it").SetPosition(Named("panel").Position());
    EXPECT_THAT(Box("it"), IsBox(400, 200, 500, 300));
    Named("it").SetParent(&Named("panel"), Keep::Local);
    // Keep::Local keeps the anchored position: the pivot at 500 was 300 beyond the right edge of
    // other at 200. Keeping the local position would give 500 - 300 = 200.
    EXPECT_EQ(RoundToInt(The<RectTransform>("it").AnchoredPosition().x), 300);
}

TEST_F(RectTransformTest, ACanvasFollowsTheScreenAndAgreesWithItsCamera) {
    root = Spawn(R"(<Object anchor="stretch"><Canvas/><Object name="corner" anchor="top-right" size="90"/></Object>)");
    const auto camera =
        Spawn(R"(<Object position="3 50 1" rotation="10 40 0"><Camera/></Object>)")->GetComponent<Camera>();
    root->GetComponent<Canvas>()->SetWorldCamera(camera);
    for (const auto& [screen, canvas] : {std::pair(Vec2(800, 600), Vec2(1920, 1440)), {{1300, 600}, {2340, 1080}}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Frames();
        // The smaller of width / 1920 and height / 1080 sets the scale: 1300 by 600 takes 600 /
        // 1080, and 1300 * 1.8 = 2340.
        EXPECT_EQ(glm::round(root->GetComponent<RectTransform>()->Size()), canvas);
        EXPECT_EQ(glm::round(Vec2(camera->WorldToScreenPoint(Named("corner").Position()))), screen);
        EXPECT_EQ(glm::round(Box("corner").max), screen);
    }
}

}  // namespace
}  // namespace engine
