/*
 * Draws canvas objects into a bitmap and compares pixels, covering image modes, masks, text,
 * batching and the shared atlas. Draw replaces the previous objects and returns the new picture,
 * on which tests probe single spots, count a colour or count differences from an earlier picture.
 * Some tests also read the counters of Graphics, CanvasSystem and CanvasAtlas to see how much work
 * a picture took.
 */
#include "engine/base/Services.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/drawing/CanvasAtlas.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/render/Graphics.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

class CanvasPictureTest : public CanvasTestOn<PictureTest> {
protected:
    CanvasPictureTest() {
        // The black clear colour is what the spots expected to be #000 rely on: nothing was drawn
        // there.
        Spawn(R"(<Object><Camera clearFlags="SolidColor" backgroundColor="#000" orthographic="true"/></Object>)");
        // A red frame 10 wide surrounds a green middle. The border of 12 reaches 2 into the green,
        // so when the sprite is sliced the stretched centre is wholly green and the red keeps its
        // width of 10.
        WriteSvg("framed", R"(<rect width="40" height="40" fill="#f00"/>
                              <rect x="10" y="10" width="20" height="20" fill="#0f0"/>)",
                 "12");
        WriteSvg("disc", R"(<circle cx="20" cy="20" r="20" fill="#fff"/>)");
    }

    void WriteSvg(const std::string& name, std::string_view shapes, std::string_view border = "0") {
        WriteAsset(
            "icons/" + name + ".svg",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-border="{}">{}</svg>)",
                        border, shapes));
    }

    Bitmap Draw(std::string_view objects) {
        // Objects of the previous case must go first, or they would show wherever the new ones
        // leave the background bare.
        if (root) root->Destroy();
        Show(objects);
        return Picture();
    }

    static int Count(const Bitmap& picture, std::string_view color) {
        const Rgba wanted = Rgba::From(Color::Parse(color));
        return static_cast<int>(std::ranges::count(picture.pixels, wanted));
    }
};

TEST_F(CanvasPictureTest, EachFeatureShowsWhereItShould) {
    // Spots are canvas units from the bottom left corner, y upwards, on a canvas of 1000 by 500.
    struct Spot {
        int x, y;
        std::string_view color;
    };
    // Some spots worked out: borderScale 4 widens the red from 10 to 40, so x 30 is red. With
    // preserveAspect the sprite is a 500 square from x 250 to 750, its red 125 wide. With cover it
    // is 1000 square with 250 cut off above and below, so only the sides show red. Radial fill
    // runs clockwise from the top, 0.625 being 225 degrees; reversed, 0.125 is 45 degrees the
    // other way. Desaturated green is 0.587 of 255, or 150 (#96), and the tint of 1.5 applies
    // afterwards, giving 225 (#e1).
    const std::pair<std::string_view, std::vector<Spot>> cases[] = {
        {R"(<Object><Image sprite="framed"/></Object>)", {{5, 250, "#f00"}, {15, 250, "#0f0"}, {500, 495, "#f00"}}},
        {R"(<Object><Image sprite="framed" borderScale="4" fillCenter="false"/></Object>)",
         {{30, 250, "#f00"}, {500, 250, "#000"}}},
        {R"(<Object><Image sprite="framed" preserveAspect="true"/></Object>)",
         {{240, 250, "#000"}, {300, 250, "#f00"}}},
        {R"(<Object><Image sprite="framed" cover="true"/></Object>)", {{500, 470, "#0f0"}, {100, 250, "#f00"}}},
        {R"(<Object><Image fillMethod="Horizontal" fillAmount="0.3"/></Object>)", {{295, 9, "#fff"}, {305, 9, "#000"}}},
        {R"(<Object><Image fillMethod="Vertical" fillAmount="0.2" fillReversed="true"/></Object>)",
         {{9, 405, "#fff"}, {9, 395, "#000"}}},
        {R"(<Object><Image fillMethod="Radial" fillAmount="0.625"/></Object>)",
         {{600, 400, "#fff"}, {450, 100, "#fff"}, {350, 200, "#000"}, {400, 400, "#000"}}},
        {R"(<Object><Image fillMethod="Radial" fillAmount="0.125" fillReversed="true"/></Object>)",
         {{450, 400, "#fff"}, {350, 300, "#000"}, {550, 400, "#000"}}},
        {R"(<Object><CanvasGroup alpha="0.5"/><Image color="#ff0" tint="#0ff"/></Object>)", {{9, 9, "#008000"}}},
        {R"(<Object><Image color="#f00"/><Object><Image color="#00f" additive="true"/></Object></Object>)",
         {{9, 9, "#f0f"}}},
        {R"(<Object><Image/><VertexGradient left="#f00" right="#00f"/></Object>)",
         {{1, 9, "#f00"}, {500, 9, "#800080"}}},
        {R"(<Object><Image sprite="framed" material="Canvas/Desaturate"/></Object>)", {{500, 250, "#969696"}}},
        {R"(<Object><Canvas sortingOrder="1"/><Image color="#f00"/></Object><Object><Image/></Object>)",
         {{9, 9, "#f00"}}},
        {R"(<Object size="100"><RectMask/><Object size="400" rotation="0 0 30"><Image/></Object></Object>)",
         {{545, 295, "#fff"}, {555, 250, "#000"}}},
        {R"(<Object size="200"><Image sprite="disc" color="#f00"/><Mask showMaskGraphic="false"/>
              <Object size="400 150" anchor="top"><Image color="#00f"/></Object></Object>)",
         {{590, 250, "#00f"}, {590, 340, "#000"}, {620, 250, "#000"}, {500, 170, "#000"}}},
        {R"(<Object><Image sprite="framed" material="Canvas/Desaturate" tint="1.5 1 1"/></Object>)",
         {{500, 250, "#e19696"}}},
        {R"(<Object><Image sprite="flags/de"/></Object>)", {{500, 250, "#ff1414"}}},
    };
    // In the Mask case the disc has radius 100 around 500, 250 and its child covers y 200 to 350.
    // So 590, 340 lies in the child but outside the disc, and 500, 170 lies in the disc but below
    // the child, black because the mask's own graphic is hidden.
    for (const auto& [objects, spots] : cases) {
        const Bitmap picture = Draw(objects);
        for (const Spot& spot : spots) {
            EXPECT_TRUE(IsColor(picture.At(spot.x, spot.y), spot.color, 12))
                << objects << " at " << spot.x << " " << spot.y;
        }
    }
}

TEST_F(CanvasPictureTest, TextHasItsColoursOutlineAndShadowAndStaysSharpWhenLarge) {
    const Bitmap styled =
        Draw(R"(<Object><Text fontSize="200" text="I&lt;color=#0f0&gt;I&lt;/color&gt;" outlineWidth="0.05"
        outlineColor="#f00" shadowColor="#00f" shadowOffset="0 -0.2"/></Object>)");
    for (const auto* color : {"#fff", "#0f0", "#f00", "#00f"}) EXPECT_GT(Count(styled, color), 1500) << color;

    const Bitmap large = Draw(R"(<Object scale="10"><Text text="I"/></Object>)");
    int soft = 0;
    for (int x = 0; x < large.width; ++x) soft += large.At(x, 250).r > 8 && large.At(x, 250).r < 247 ? 1 : 0;
    EXPECT_TRUE(IsColor(large.At(500, 250), "#fff"));
    EXPECT_LE(soft, 3);
}

TEST_F(CanvasPictureTest, SpritesAndTextsShareOneDrawCallAndAreJoinedOnlyAfterAChange) {
    const Bitmap first = Draw(R"(<Object><RectMask/><GridLayoutGroup/>
        <Object name="tile{n}" repeat="60"><Image sprite="framed"/><Object><Text text="{n}"/></Object></Object></Object>)");
    // The 60 sprites and 60 texts, under one RectMask, must all fit a single call.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);

    // Drawing again without a change must neither join the geometry anew nor upload anything, and
    // must still give the same picture.
    const auto joins = Services::Get<CanvasSystem>().JoinCount();
    EXPECT_EQ(CountDifferences(Picture(), first), 0);
    EXPECT_EQ(Services::Get<CanvasSystem>().JoinCount(), joins);
    EXPECT_EQ(Graphics::Statistics().uploads, 0);

    Named("tile3").GetComponentInChildren<Text>()->SetText("changed");
    EXPECT_GT(CountDifferences(Picture(), first), 50);
}

TEST_F(CanvasPictureTest, AFullAtlasStartsAgainWithoutASpoiltPicture) {
    const Bitmap first =
        Draw(R"(<Object size="100"><Image sprite="disc"/></Object><Object><Text text="Elk" color="#f00"/></Object>
                                 <Object name="churn" anchor="left" size="290"><Image/></Object>)");
    const auto generation = CanvasAtlas::Shared().Generation();
    // Each pass brings a new sprite that needs its own room in the atlas, until the atlas starts a
    // new generation. The limit of 60 keeps the loop finite, and the check after it fails if the
    // atlas never filled up.
    for (int i = 0; i < 60 && CanvasAtlas::Shared().Generation() == generation; ++i) {
        The<Image>("churn").SetSprite(std::make_shared<Sprite>(Bitmap(290, 290)));
        // Compared on every pass, since the picture drawn while the atlas starts again is the one
        // in which the disc or the text could go missing.
        ASSERT_EQ(CountDifferences(Picture(), first), 0) << i;
    }
    EXPECT_NE(CanvasAtlas::Shared().Generation(), generation);
}

TEST_F(CanvasPictureTest, BrokenSpritesFailToLoadAndUnknownOnesAreMissing) {
    // A file that exists but cannot be read as a picture throws, whereas an unknown name gives
    // null. A name that climbs through ".." counts as unknown.
    WriteAsset("icons/torn.svg", "<svg width=");
    WriteAsset("icons/noise.png", "not a picture");
    EXPECT_ANY_THROW(Resources::Load<Sprite>("torn"));
    EXPECT_ANY_THROW(Resources::Load<Sprite>("noise"));
    EXPECT_EQ(Resources::Load<Sprite>("flags/../iso-flags-png-320x240/de"), nullptr);
    EXPECT_ANY_THROW(Show(R"(<Object><Text font="gothic"/></Object>)"));
}

}  // namespace
}  // namespace engine
