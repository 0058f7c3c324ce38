/*
 * Loads models, meshes, pictures and materials without drawing them, and checks what comes out of
 * good input as well as broken. Sound models must arrive in left-handed space with their faces
 * turned outwards, and combining meshes must keep them so. Damaged files must end in an exception
 * from their own load. Those files are written by the tests first and then read back through the
 * loaders.
 */
#include "engine/render/model/Model.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using RenderAssets = EngineTest;

/// The share of triangles whose corners run clockwise around their normals.
float ShareFacingOut(const MeshData& mesh) {
    // The cross product of two edges is compared with the first corner's normal: corners (0,0,0),
    // (0,1,0), (1,0,0) give (0,0,-1), so a normal towards -z counts. With three indices to a
    // triangle, 3 * facing / indices is the share; an empty mesh gives 0 / 0, which is not a
    // number.
    int facing = 0;
    for (size_t at = 0; at < mesh.indices.size(); at += 3) {
        const auto corner = [&](int index) { return mesh.vertices.at(mesh.indices[at + index]); };
        facing += glm::dot(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position),
                           corner(0).normal) > 0;
    }
    return 3.f * static_cast<float>(facing) / static_cast<float>(mesh.indices.size());
}

TEST_F(RenderAssets, AModelArrivesLeftHandedAndBendsWithItsBones) {
    const auto elk = Spawn(R"(<Object use="cervus_canadensis.glb" position="5 0 0" scale="2"/>)");
    const auto skin = elk->FindChild("LOD0")->GetComponent<SkinnedRenderer>();
    EXPECT_LT(elk->FindDescendant("FL_Foot")->Position().x, 5) << "facing +z, left is -x";
    EXPECT_GT(ShareFacingOut(skin->mesh->Data()), 0.95f);

    Mesh baked;
    skin->BakeMesh(baked);
    // Baking takes in the object's scale of 2 by default; passing false later leaves it out, and
    // TransformPoint adds it back.
    EXPECT_LT(glm::distance(baked.LocalBounds().max, skin->LocalBounds().max * 2.f), 0.001f);

    const auto clips = Resources::Require<ModelClips>("cervus_canadensis.glb");
    const ModelClip& fall = *clips->Find("DieLeft");
    for (const ModelTrack& track : fall.tracks) {
        // A time beyond the clip's length must give its final pose.
        const Vec4 value = track.Sample(fall.length + 1);
        const auto bone = elk->FindDescendant(track.node);
        if (track.property == ModelTrack::Property::Position) bone->SetLocalPosition(value);
        // Tracks hold a rotation as x, y, z, w, while Quat takes w first.
        if (track.property == ModelTrack::Property::Rotation)
            bone->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
    }
    EXPECT_LT(elk->FindDescendant("Chest")->Up().x, -0.7f) << "its back points to its left";
    skin->BakeMesh(baked, false);
    EXPECT_LT(baked.LocalBounds().max.y, skin->LocalBounds().max.y * 0.6f);
    // The world bounds must follow the pose, since bounds left at the standing one would miss
    // parts of the fallen animal; 0.001 allows for rounding.
    for (const Vertex& vertex : baked.Data().vertices) {
        const Bounds bounds = skin->WorldBounds();
        ASSERT_TRUE(
            Bounds::FromCenter(bounds.Center(), bounds.Size() + 0.001f).Contains(elk->TransformPoint(vertex.position)));
    }
}

TEST_F(RenderAssets, ADamagedModelFailsItsLoadAndNothingElse) {
    const std::string sound = Resources::ReadFile(Resources::Find("models", "vulpes_vulpes", {".glb"}).value());
    EXPECT_THROW(Model::ReadFile(assets.Write("cut.glb", sound.substr(0, sound.size() / 2))), DataError);

    // Changing digits keeps the text readable, and sends indices, offsets and counts astray.
    const size_t textEnd = sound.find("BIN");
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        std::string damaged = sound;
        for (int changes = 0; changes < 12;) {
            // The text of a GLB file starts at byte 20, after a file header of 12 and a chunk
            // header of 8.
            char& character = damaged[random.Range(20, static_cast<int>(textEnd))];
            // Zeros are neither touched nor written, since a number with a leading zero is not
            // valid JSON. A miss does not count as a change.
            if (character < '1' || character > '9') continue;
            character = static_cast<char>('1' + random.Range(0, 9));
            ++changes;
        }
        // Harmless damage may load, but an error of another type escapes and fails the test.
        try {
            Model::ReadFile(assets.Write("damaged.glb", damaged))->Build(*SceneObject::Create("fox"));
        } catch (const DataError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(RenderAssets, CombiningKeepsTheOrderAndTheOutsideOfMirroredPieces) {
    const auto cube = Resources::Require<Mesh>("cube");
    // The second piece is mirrored, so its winding must be reversed to keep its faces outwards.
    // The third names a part that adds nothing: 72 indices are two cubes of 36.
    const std::array pieces{Mesh::Piece{cube.get(), 0, Compose({10, 0, 0}, FromEuler(0, 30, 0), {1, 5, 1})},
                            Mesh::Piece{cube.get(), 0, Compose({-10, 0, 0}, FromEuler(0, 0, 0), {-1, 1, 1})},
                            Mesh::Piece{cube.get(), 1}};
    const auto whole = Mesh::Combine(pieces);
    const MeshData& data = whole->Data();
    EXPECT_EQ(data.indices.size(), 72U);
    EXPECT_GT(data.vertices.at(data.indices.front()).position.x, 9);
    EXPECT_EQ(whole->LocalBounds().min.x, -10.5f);
    EXPECT_EQ(ShareFacingOut(data), 1);
}

TEST_F(RenderAssets, PicturesKeepTheirWayUpAndBrokenOnesAreRefused) {
    const auto svg = assets.Write(
        "flag.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="2" fill="#f00"/></svg>)");
    const Bitmap drawn = Bitmap::LoadSvg(svg, 8);
    ASSERT_EQ(drawn.height, 8);
    // Row 0 is the bottom of a bitmap, while SVG counts from the top, so the red half is in the
    // high rows.
    EXPECT_EQ(drawn.At(3, 7), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(drawn.At(3, 0).a, 0);
    // Red stays at 255 while alpha falls to half, so the mean weighs colour by alpha; a plain one
    // would darken the red to 128.
    EXPECT_EQ(drawn.Halved().Halved().Halved().At(0, 0), (Rgba{255, 0, 0, 128}));

    drawn.SavePng(assets.Path() / "flag.png");
    EXPECT_EQ(Bitmap::Load(assets.Path() / "flag.png").pixels, drawn.pixels);
    EXPECT_THROW(Bitmap::Load(assets.Write("broken.png", "\x89PNG\r\n\x1a\nnonsense")), std::runtime_error);
    EXPECT_THROW(drawn.SavePng(assets.Path() / "no/such/folder.png"), std::runtime_error);
}

TEST_F(RenderAssets, ABrokenMaterialSaysWhere) {
    WriteAsset("shaders/Loop.glsl", "#include \"Loop\"");
    // The shader that includes itself and the material that uses itself must end in an error
    // rather than in endless recursion.
    for (const char* xml :
         {"<Material/>", R"(<Material shader="Nowhere"/>)", R"(<Material shader="Loop"/>)",
          R"(<Material use="Lit" blend="Soft"/>)",
          R"(<Material use="Lit"><Colour name="_Color" value="#fff"/></Material>)", R"(<Material use="Broken"/>)"}) {
        WriteAsset("materials/Broken.xml", xml);
        EXPECT_THROW(Resources::Load<Material>("Broken"), DataError) << xml;
    }
}

}  // namespace
}  // namespace engine
