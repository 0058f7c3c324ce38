/*
 * Draws small scenes and reads pixels back to check depth, blending, shadows, fog, shader values,
 * blur, textures, cubemaps and skinning. The fixture supplies a camera with a plain blue
 * background, so blue at a probed point usually means that nothing covers it. A typical test
 * places shapes, takes a picture, changes something and takes another; some also read the drawing
 * statistics that the latest picture left behind.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/effects/Blur.h"
#include "engine/render/effects/LensFlare.h"
#include "engine/render/effects/Sky.h"
#include "engine/system/Screen.h"
#include "tests/support/PictureTest.h"

namespace engine {
namespace {

class Drawing : public PictureTest {
protected:
    // Works on a clone, so that the colour stays with this one material and the shared Unlit asset
    // keeps its own.
    static std::shared_ptr<Material> Paint(std::string_view color) {
        auto material = Resources::Require<Material>("Unlit")->Clone();
        material->SetColor("_Color", Color::Parse(color));
        return material;
    }

    // Placement goes into the XML as written, so it may hold a layer, rotation or scale besides a
    // position.
    Ref<MeshRenderer> Shape(std::string_view mesh, std::string_view placement, std::shared_ptr<Material> material) {
        const auto renderer = Spawn(fmt::format(R"(<Object {}><MeshRenderer mesh="{}"/></Object>)", placement, mesh))
                                  ->GetComponent<MeshRenderer>();
        renderer->materials = {std::move(material)};
        return renderer;
    }

    // Projects with the camera as it stands now, so the picture must come from the same pose.
    // Depth plays no part: a point between two panes gives the finished pixel on that line of
    // sight.
    Rgba At(const Bitmap& picture, Vec3 world) const {
        const Vec3 viewport = camera->WorldToViewportPoint(world);
        return Probe(picture, viewport.x, viewport.y);
    }

    Ref<Camera> camera = Spawn(R"(<Object><Camera backgroundColor="#00f"/></Object>)")->GetComponent<Camera>();
};

TEST_F(Drawing, DepthFacesBlendingAndCameraOrder) {
    Shape("quad", R"(position="-2 1 5")", Paint("#f00"));
    // Lies on the red quad's line of sight at twice the distance, so depth must hide it whatever
    // the drawing order.
    Shape("quad", R"(position="-4 2 10" scale="3")", Paint("#fff"));
    Shape("quad", R"(position="2 1 5" rotation="0 180 0")", Paint("#f00"));
    // Mirroring reverses the winding of the corners, and the face towards the camera must still
    // count as the front.
    Shape("quad", R"(position="2 -1 5" scale="-1 1 1")", Paint("#0f0"));
    // The nearer pane is spawned first, while blending needs the farther one drawn first. Green at
    // half over blue gives 0 128 127, and red at half over that gives 128 64 64, or #804040.
    for (const auto& [place, color] :
         {std::pair(R"(position="0 0 4")", "#ff000080"), std::pair(R"(position="0 0 6")", "#00ff0080")}) {
        Shape("quad", place, Paint(color))->SharedMaterial()->blend = BlendMode::Alpha;
    }
    for (const auto& renderer : Scenes::FindAll<Renderer>()) {
        if (renderer->SharedMaterial()->blend == BlendMode::Alpha)
            renderer->SharedMaterial()->queue = Material::transparentQueue;
    }
    Shape("quad", R"(position="-4 2 10" layer="Front")", Paint("#ff0"));
    camera->cullingMask = LayerMask::Parse("all -Front");

    Bitmap picture = Picture();
    EXPECT_TRUE(IsColor(At(picture, {-2, 1, 5}), "#f00")) << "the nearer one";
    EXPECT_TRUE(IsColor(At(picture, {2, 1, 5}), "#00f")) << "seen from behind";
    EXPECT_TRUE(IsColor(At(picture, {2, -1, 5}), "#0f0")) << "mirrored";
    EXPECT_TRUE(IsColor(At(picture, {0, 0, 5}), "#804040")) << "red over green over blue";

    // Draws after the first camera and clears depth alone: the yellow quad covers the nearer red
    // one, and the green one from before stays.
    Spawn(R"(<Object><Camera depth="1" clearFlags="Depth" cullingMask="Front"/></Object>)");
    picture = Picture();
    EXPECT_TRUE(IsColor(At(picture, {-2, 1, 5}), "#ff0"));
    EXPECT_TRUE(IsColor(At(picture, {2, -1, 5}), "#0f0"));
    // Six from the first camera, where the quad seen from behind still costs a call, and one from
    // the second.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 7);
    EXPECT_EQ(Graphics::Statistics().uploads, 0);
}

// Drawn in software, long calls and calls that read many large textures are each more than one batch of the
// renderer's: every part must still be drawn. programs/locks.sh runs these under a watch of the renderer's locks.
TEST_F(Drawing, ALongCallIsDrawnWhole) {
    // A hundred and twenty grids of 40 by 32 cells over more than the view, one behind the other, drawn in one call of
    // 307,200 triangles that each cover pixels.
    MeshData grid;
    constexpr int layers = 120, columns = 40, rows = 32;
    for (int layer = 0; layer < layers; ++layer) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const auto corner = [&](int x, int y) {
                    return Vertex{.position = {-6 + 12.0f * (column + x) / columns, -3.5f + 7.0f * (row + y) / rows,
                                               5 + 0.01f * layer}};
                };
                grid.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
            }
        }
    }
    const auto material = Paint("#f00");
    // With culling off, the order of the corners cannot hide a triangle.
    material->cull = CullMode::Off;
    Shape("quad", "", material)->mesh = std::make_shared<Mesh>(std::move(grid));

    // Once the mesh is in place, every picture draws it in the same way.
    Picture();
    const Bitmap picture = Picture();
    EXPECT_EQ(std::ranges::count_if(picture.pixels, [](Rgba pixel) { return !IsColor(pixel, "#f00"); }), 0);
    // The layers cover one another, so the count is checked besides the pixels.
    EXPECT_EQ(Graphics::Statistics().triangles, layers * columns * rows * 2);
}

TEST_F(Drawing, CallsThatReadManyLargeTexturesAreAllDrawn) {
    // Forty textures of 5 MB each, every one of a colour of its own, side by side.
    constexpr int count = 40;
    // The largest red is 39 * 6 = 234, which still fits a byte, so the colours stay distinct.
    const auto colorOf = [](int index) { return Rgba{static_cast<std::uint8_t>(index * 6), 200, 50, 255}; };
    for (int index = 0; index < count; ++index) {
        auto texture = std::make_shared<Texture>(Bitmap(1024, 1024, colorOf(index)), true);
        auto material = Resources::Require<Material>("Unlit")->Clone();
        material->SetTexture("_MainTex", texture);
        material->EnableKeyword("TEXTURED");
        Shape("quad", fmt::format(R"(position="{} 0 10" scale="0.45 4 1")", -9 + 0.45f * index), material);
    }
    // Once the textures are in place, every picture draws them in the same way.
    Picture();
    const Bitmap picture = Picture();
    for (int index = 0; index < count; ++index) {
        const Rgba color = colorOf(index);
        EXPECT_TRUE(IsColor(At(picture, {-9 + 0.45f * index, 0, 10}),
                            fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b)))
            << "texture " << index;
    }
}

TEST_F(Drawing, ShadowsFollowTheirCastersAndTheQualitySetting) {
    camera->Host().SetLocalPlacement({0, 12, 0}, FromEuler(90, 0, 0), Vec3(1));
    // The light falls at 45 degrees towards +x, so a cube 3 above the floor at x = -3 has its
    // shadow at x = 0, on its own z.
    Spawn(R"(<Object rotation="45 90 0"><Light shadowArea="30 10 30"/></Object>)");
    const auto lit = Resources::Require<Material>("Lit");
    Shape("quad", R"(rotation="90 0 0" scale="60")", lit)->shadows = ShadowCasting::Off;
    const auto rock = Shape("cube", R"(position="-3 3 3")", lit);
    rock->shadows = ShadowCasting::Still;
    const auto bird = Shape("cube", R"(position="-3 3 -3")", lit);
    const auto shaded = [&](const Bitmap& picture, float z) {
        return Brightness(At(picture, {0, 0, z})) < Brightness(At(picture, {6, 0, z})) - 40;
    };

    Bitmap picture = Picture();
    EXPECT_TRUE(shaded(picture, 3) && shaded(picture, -3) && !shaded(picture, 0));
    const int firstCalls = Graphics::Statistics().drawCalls;

    bird->Host().SetPosition({-3, 3, 0});
    picture = Picture();
    EXPECT_TRUE(shaded(picture, 3) && !shaded(picture, -3) && shaded(picture, 0));
    // Moving the bird redraws its own shadow, while the rock, marked Still, is not drawn into the
    // map again.
    EXPECT_EQ(Graphics::Statistics().drawCalls, firstCalls - 1) << "the still shadow is kept";

    // A light may ask for a coarser map than the setting's; its shadows stay where they were.
    Scenes::FindAll<Light>().front()->shadowMapSide = 128;
    picture = Picture();
    EXPECT_TRUE(shaded(picture, 3) && !shaded(picture, -3) && shaded(picture, 0));

    // Switching off a still caster must also drop the shadow kept for it.
    rock->SetEnabled(false);
    EXPECT_FALSE(shaded(Picture(), 3));
    QualitySettings::Current().shadows = ShadowQuality::Disable;
    EXPECT_FALSE(shaded(Picture(), 0));
}

TEST_F(Drawing, FogGrowsWithDistanceButNotOnAStage) {
    const auto lit = Resources::Require<Material>("Lit");
    Shape("quad", R"(position="-1 0 5")", lit);
    Shape("quad", R"(position="20 0 100" scale="10")", lit);
    // No light is spawned, so flat ambient gives the quads their colour. At 5 the fog has not
    // begun, and at 100 it is past its end of 90 and hides the surface.
    RenderSettings::Current() = {.ambientMode = AmbientMode::Flat,
                                 .ambientSkyColor = Color::Parse("#080"),
                                 .fog = true,
                                 .fogColor = Color::Parse("#f00"),
                                 .fogStartDistance = 10,
                                 .fogEndDistance = 90};
    const Bitmap picture = Picture();
    EXPECT_TRUE(IsColor(At(picture, {-1, 0, 5}), "#080"));
    EXPECT_TRUE(IsColor(At(picture, {20, 0, 100}), "#f00"));

    // The quad stands upright and so faces the horizon: with an intensity of 0 it shows the
    // equator colour, and the fog set above is left out.
    camera->stageLight =
        Spawn(R"(<Object><StageLight intensity="0" ambientEquatorColor="#888"/></Object>)")->GetComponent<StageLight>();
    EXPECT_TRUE(IsColor(At(Picture(), {20, 0, 100}), "#888"));
}

TEST_F(Drawing, KeywordsAndValuesComeFromTheMaterialThenFromTheGlobals) {
    WriteAsset("shaders/Probe.glsl", R"(
#ifdef VERTEX
uniform mat4 _Matrix;
void main() { gl_Position = _Matrix * vec4(a_position, 1.0); }
#else
uniform float _Red;
void main() {
    fragColor = vec4(_Red, 0.0, 0.0, 1.0);
#ifdef GREEN
    fragColor.g = 1.0;
#endif
}
#endif)");
    const auto material = std::make_shared<Material>(Resources::Require<Shader>("Probe"));
    Shape("quad", R"(position="0 0 2")", material);
    Shader::Globals().SetFloat("_Red", 1);
    EXPECT_TRUE(IsColor(Probe(Picture(), 0.5f, 0.5f), "#f00"));
    // The material's 0.5 takes precedence over the global 1, giving 80 in red; GREEN is set
    // globally and still reaches this material.
    material->SetFloat("_Red", 0.5f);
    Shader::Globals().EnableKeyword("GREEN");
    EXPECT_TRUE(IsColor(Probe(Picture(), 0.5f, 0.5f), "#80ff00"));

    EXPECT_TRUE(IsColor(Probe(Picture(), 0.9f, 0.5f), "#00f"));
    // The shader reads _Matrix, yet the material's _VP changes it, so the quad now reaches 0.9 of
    // the width, where the background showed before.
    material->SetMatrix("_VP", camera->ProjectionMatrix(5) * camera->WorldToCameraMatrix());
    EXPECT_TRUE(IsColor(Probe(Picture(), 0.9f, 0.5f), "#80ff00")) << "a projection of its own";

    material->shader = std::make_shared<Shader>("Typo", "void main() { nonsense }");
    ExpectError("Shader Typo");
    Picture();
    EXPECT_TRUE(IsColor(Probe(Picture(), 0.5f, 0.5f), "#00f"));
    // Two pictures were taken with the failing shader, but its error is logged once rather than on
    // each frame.
    EXPECT_EQ(log.Count("Shader Typo"), 1);
}

TEST_F(Drawing, AntiAliasingAndBlurSoftenAnEdge) {
    Shape("quad", R"(position="0 0 3" rotation="0 0 20")", Paint("#f00"));
    const auto mixedPixels = [&] {
        // The quad is pure red and the background pure blue, so a pixel with both in it lies on a
        // softened edge.
        return std::ranges::count_if(Picture().pixels, [](Rgba pixel) { return pixel.r > 30 && pixel.b > 30; });
    };
    EXPECT_EQ(mixedPixels(), 0);
    QualitySettings::Current().antiAliasing = 4;
    const auto smoothed = mixedPixels();
    EXPECT_GT(smoothed, 60);

    BlurPostProcess blur;
    // Holds blur by reference, so the mode set later is used by the next picture without adding
    // the callback again.
    camera->onPostRender.Add(this, [&] { BlurEffect::Render(*Graphics::ScreenTexture(), nullptr, blur); });
    EXPECT_GT(mixedPixels(), smoothed * 4);
    const Bitmap standard = Picture();
    blur.mode = BlurMode::SgxGaussian;
    EXPECT_EQ(CountDifferences(Picture(), standard), 0);
}

TEST_F(Drawing, ACameraDrawsIntoATextureAndAnOverlayIsScissored) {
    // A depth of -1 puts this camera before the main one, so the texture is filled when the
    // overlay shows it. The red quad spans 100 to 102 in height, the upper half of the view.
    const auto stage = Spawn(R"(<Object position="0 100 0"><Camera depth="-1" backgroundColor="#0f0"/></Object>)")
                           ->GetComponent<Camera>();
    stage->targetTexture = std::make_shared<RenderTexture>(64, 64, 24, 4);
    Shape("quad", R"(position="0 101 2" scale="9 2 1")", Paint("#f00"));
    const auto quad = Resources::Require<Mesh>("quad");
    const auto textured = Resources::Require<Material>("Blit");
    Texture* shown = stage->targetTexture.get();
    Camera::OnDrawOverlay().Add(this, [&](Camera& drawing) {
        // The event is shared by the cameras, and the stage must not draw its own target into
        // itself.
        if (camera != &drawing) return;
        // The texture is looked up at the time of the call, so pointing shown elsewhere changes
        // the next picture. The rectangle ends at 160 pixels, between the probes at 0.45 and 0.55
        // of the width.
        Graphics::DrawNow({quad.get(), quad->SubMesh(0), textured.get(),
                           Compose({0, 0, 1}, FromEuler(0, 0, 0), Vec3(1)), shown, PixelRect{0, 0, 160, 180}});
    });
    const Bitmap picture = Picture();
    EXPECT_TRUE(IsColor(Probe(picture, 0.45f, 0.7f), "#f00"));
    EXPECT_TRUE(IsColor(Probe(picture, 0.45f, 0.3f), "#0f0"));
    EXPECT_TRUE(IsColor(Probe(picture, 0.55f, 0.3f), "#00f"));

    Texture atlas(4, 4, TextureFormat::Red);
    atlas.smooth = false;
    shown = &atlas;
    // Draws the atlas before its pixel is set, so the next picture shows that a later change
    // reaches a texture already in use.
    Picture();
    atlas.SetPixels({1, 2, 1, 1}, std::array<uint8_t, 1>{255});
    EXPECT_TRUE(IsColor(Probe(Picture(), 0.45f, 0.6f), "#f00"));

    Screen::SetSize(400, 300);
    EXPECT_EQ(Picture().height, 300);
}

TEST_F(Drawing, AOneChannelTextureShrinksToTheMeanOfItsPixels) {
    // Stripes on the very texels that a 16-fold shrink without smaller levels would sample: the levels show a quarter.
    Texture stripes(64, 64, TextureFormat::Red);
    stripes.mipmaps = true;
    std::vector<uint8_t> rows(64 * 64);
    // Four of 16 columns are lit, so the mean is 255 / 4, about 64. A row is 64 long, a multiple
    // of 16, which lines the stripes up.
    for (size_t at = 0; at < rows.size(); ++at) rows[at] = at % 16 >= 6 && at % 16 < 10 ? 255 : 0;
    stripes.SetPixels({0, 0, 64, 64}, rows);
    RenderTexture small(4, 4);
    camera->onPostRender.Add(this, [&] {
        Graphics::Blit(stripes, &small);
        Graphics::Blit(small, nullptr);
    });
    const Bitmap picture = Picture();
    EXPECT_NEAR(Probe(picture, 0.5f, 0.5f).r, 64, 12);
    EXPECT_NEAR(Probe(picture, 0.1f, 0.9f).r, 64, 12);
}

TEST_F(Drawing, ACubemapShowsWhatWasAroundWhenItWasRecorded) {
    const auto sky = Spawn(R"(<Object><Sky material="Sky"/></Object>)");
    Spawn(R"(<Object rotation="25 200 0"><Light/></Object>)");
    const auto marker = Shape("cube", R"(position="9 3 2")", Paint("#f00"));
    camera->fieldOfView = 100;
    const auto lookAround = [&] {
        std::vector<Bitmap> views;
        for (const Vec3& angles : {Vec3(-20, 45, 0), Vec3(-20, 225, 0), Vec3(-90, 0, 0)}) {
            camera->Host().SetEuler(angles);
            views.push_back(Picture());
        }
        return views;
    };
    const auto live = lookAround();

    const auto cubemap = std::make_shared<Cubemap>(256);
    // The camera still looks straight up after the last view, so the faces must be laid out by the
    // world's axes rather than by its turn.
    camera->RenderToCubemap(cubemap, Cubemap::allFaces);
    // From here the marker and the sky can be seen in the recording alone, and the frames that
    // follow must not renew it.
    marker->SharedMaterial()->SetColor("_Color", Color::Black());
    marker->SetEnabled(false);
    sky->SetActive(false);
    Frames(5);
    Shader::Globals().SetTexture("_SkyboxCubemap", cubemap);
    const auto recorded = lookAround();
    for (size_t view = 0; view < live.size(); ++view)
        EXPECT_LT(CountDifferences(recorded[view], live[view], 20), 150) << view;
}

TEST_F(Drawing, CloudQualityFlaresAndParticlesShow) {
    camera->Host().SetEuler({-20, 0, 0});
    const auto sky = Spawn(R"(<Object><Sky material="Sky"/></Object>)")->GetComponent<Sky>();
    Spawn(R"(<Object rotation="25 200 0"><Light/>
        <LensFlare material="LensFlare"><elements><Item position="2" size="0.3" color="#f00"/></elements></LensFlare></Object>)");
    // Stopped time holds the clouds still, so a difference comes from the step just taken; the
    // first check confirms that.
    Time::SetScale(0);
    Bitmap before = Picture();
    const auto changed = [&] {
        // Keeps the new picture for the next check, so a step is compared with the one before it,
        // not with the start.
        const Bitmap earlier = std::exchange(before, Picture());
        return CountDifferences(before, earlier) > 300;
    };
    EXPECT_FALSE(changed());
    sky->SetCloudQuality(CloudQuality::Low);
    EXPECT_TRUE(changed());
    camera->Host().AddComponent<FlareLayer>();
    EXPECT_TRUE(changed());
    Spawn(
        R"(<Object position="0 1 4" rotation="30 60 0"><ParticleSystem material="Particle" burst="1" startColor="0:#000"/></Object>)");
    EXPECT_TRUE(changed());
}

TEST_F(Drawing, ASkinnedModelIsDrawnInItsPose) {
    const auto elk = Spawn(R"(<Object use="cervus_canadensis.glb" position="0 -1.2 4" rotation="0 90 0"/>)");
    EXPECT_FALSE(IsColor(Probe(Picture(), 0.5f, 0.5f), "#00f"));
    // The model is turned by 90 degrees, so a move along its own z shifts it 2.5 along the world's
    // x. Moving the bone alone must move the drawn skin.
    elk->FindChild("Root")->SetLocalPosition({0, 0, 2.5f});
    const Bitmap moved = Picture();
    EXPECT_TRUE(IsColor(Probe(moved, 0.5f, 0.5f), "#00f"));
    EXPECT_FALSE(IsColor(At(moved, {2.5f, 0, 4}), "#00f"));
}

}  // namespace
}  // namespace engine
