/*
 * Asks Canvases::Raycast which graphics lie under a point and compares their names, topmost first.
 * Markup sets up sorting orders, turns, masks and groups, and points are canvas units from the
 * bottom left. One test asks a Text for the link under a point.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "tests/support/CanvasTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HitTest : public CanvasTest {
protected:
    static std::vector<std::string> At(float x, float y) {
        std::vector<std::string> names;
        for (const auto& graphic : Canvases::Raycast({x, y})) names.push_back(graphic->Host().Name());
        return names;
    }
};

TEST_F(HitTest, TopmostComesFirstByOrderThenByTree) {
    const auto upper = Show(R"(<Object name="upper"><Image/></Object>)");
    upper->GetComponent<Canvas>()->SetSortingOrder(5);
    // "raised" wins with its own order of 9 over the 5 of "upper". "parent" is fully transparent
    // but still hit, after the child drawn over it, while "decor" opts out.
    Show(R"(<Object name="raised"><Canvas sortingOrder="9"/><Image/></Object>
            <Object name="parent"><Graphic color="#00000000"/><Object name="child"><Canvas/><Image/></Object></Object>
            <Object name="decor"><Image raycastTarget="false"/></Object>)");
    EXPECT_THAT(At(5, 5), ElementsAre("raised", "upper", "child", "parent"));
}

TEST_F(HitTest, FollowsTurnsMarginsAndMasks) {
    Show(R"(<Object name="turned" size="200 20" rotation="0 0 90"><Image hitMargin="5"/></Object>
            <Object name="flat" scale="0"><Image/></Object>
            <Object anchor="bottom-left" size="100"><RectMask/><Object name="wide" size="600"><Image/></Object></Object>)");
    // Turned upright, the image covers x 490 to 510, and the margin of 5 extends that to 515. At
    // 580 it would be hit only if the turn were ignored. "flat" would otherwise cover both points,
    // but a scale of zero leaves nothing to hit.
    EXPECT_THAT(At(512, 340), ElementsAre("turned"));
    EXPECT_THAT(At(580, 250), IsEmpty());
    EXPECT_THAT(At(90, 90), ElementsAre("wide"));
    EXPECT_THAT(At(110, 90), IsEmpty());
    EXPECT_THAT(Canvases::Visible().back().screenRect, IsBox(0, 0, 100, 100));
}

TEST_F(HitTest, GroupsRaycastersAndDoomTakeGraphicsOutOfPlay) {
    Show(R"(<Object name="all"><GraphicRaycaster/><CanvasGroup blocksRaycasts="false" interactable="false" alpha="0"/>
              <Object name="grouped"><Image/></Object>
              <Object name="exempt"><CanvasGroup ignoreParentGroups="true"/><Image/></Object>
            </Object>)");
    EXPECT_THAT(At(5, 5), ElementsAre("exempt"));
    // The group's alpha of 0 hides "grouped"; "exempt" ignores its parents and stays visible.
    EXPECT_EQ(Canvases::Visible().size(), 1);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(Named("grouped")));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(Named("exempt")));

    The<GraphicRaycaster>("all").SetEnabled(false);
    EXPECT_THAT(At(5, 5), IsEmpty());
    The<GraphicRaycaster>("all").SetEnabled(true);
    Named("all").Destroy();
    // No frame runs after Destroy, so a doomed object must stop being hit at once.
    EXPECT_THAT(At(5, 5), IsEmpty());
}

TEST_F(HitTest, FindsTheLinkUnderAPoint) {
    Show(R"(<Object name="text"><Text align="top-left" text="mmmm &lt;link=a&gt;mmmm&lt;/link&gt;"/></Object>)");
    EXPECT_EQ(The<Text>("text").LinkAt({200, 480}), "a");
    // The first word lies on the same line but outside the link; the next point is below the line.
    EXPECT_EQ(The<Text>("text").LinkAt({60, 480}), std::nullopt);
    EXPECT_EQ(The<Text>("text").LinkAt({200, 400}), std::nullopt);
}

}  // namespace
}  // namespace engine
