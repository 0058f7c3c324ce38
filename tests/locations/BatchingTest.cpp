/*
 * Checks how scattered renderers are merged into batches, and which batches are drawn. The
 * Batching fixture plants a scene around a camera at the origin, lets the batcher build, and then
 * reads its lists for the lobby, split into twelve sectors of 30 degrees by yaw, and for the
 * summary, which is a single list. Most expectations go through Depths, which turns merged
 * geometry back into source positions, so a test gives its quads distinct z values. The last test
 * compares rendered pictures instead.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"
#include "locations/Location.h"
#include "locations/LocationComponents.h"
#include "locations/batching/LocationBatcher.h"
#include "tests/support/PictureTest.h"

namespace vantel {
namespace {

using testing::ElementsAre;

class Batching : public EngineTest {
protected:
    Batching() { RegisterLocationComponents(); }

    // Trees and big objects are children of the plants, so they are batched with them and are also
    // known to the batcher as special groups. The frame at the end lets it build, so lists can be
    // read as soon as this returns.
    void Plant(std::string_view plants, std::string_view trees = "", std::string_view big = "") {
        root = Spawn(fmt::format(R"(<Object>
            <Location locationCamera="@camera" lobbyFov="90"><groundSummaryPosition cameraPosition="@camera"/></Location>
            <LocationBatcher location="@." batchedObjectsContainer="@plants" treesContainer="@trees" biggerObjects="@big"
                             summaryBiggerObjectsMaxDistance="30"/>
            <Object name="camera"><Camera/></Object>
            <Object name="plants">{}<Object name="trees">{}</Object><Object name="big">{}</Object></Object></Object>)",
                                 plants, trees, big));
        batcher = root->GetComponent<LocationBatcher>();
        Frames();
    }

    // The second argument is pasted in as further attributes of the object, such as a name or a
    // layer.
    static std::string Quad(std::string_view position, std::string_view more = "") {
        return fmt::format(R"(<Object position="{}" {}><MeshRenderer mesh="quad" material="Lit"/></Object>)", position,
                           more);
    }

    /// The z of each quad in a merge, in the order of drawing.
    static std::vector<float> Depths(const BatchList& batches) {
        std::vector<float> depths;
        for (const BatchInfo& batch : batches) {
            const MeshData& data = batch.mesh->Data();
            // A quad has six indices and one z for its corners, so the first index of each six is
            // enough. Batches without a mesh can't be passed in here.
            for (size_t index = 0; index < data.indices.size(); index += 6)
                depths.push_back(data.vertices[data.indices[index]].position.z);
        }
        return depths;
    }

    Ref<SceneObject> root;
    Ref<LocationBatcher> batcher;
};

TEST_F(Batching, OnlyTheSectorsInViewAreDrawn) {
    Plant("");
    const Ref<Camera> camera = root->GetComponent<Location>()->locationCamera;
    const auto facing = [&](float yaw) {
        camera->Host().SetEuler({0, yaw, 0});
        return batcher->VisibleSectors();
    };
    // At 13:6 the margin is 5 degrees, and this lens sees 34.5 to each side.
    Screen::SetSize(1300, 600);
    camera->fieldOfView = 35.2f;
    // The reach is 34.5 + 5 = 39.5 degrees, so yaw 350 covers 310.5 to 29.5 and just misses sector
    // 1, which begins at 30. The result is in order of index, not of angle.
    EXPECT_THAT(facing(350), ElementsAre(0, 10, 11));
    EXPECT_THAT(facing(10), ElementsAre(0, 1, 11));
    EXPECT_THAT(facing(180), ElementsAre(4, 5, 6, 7));
    batcher->zoomed = true;
    // Zoomed, the reach must stay within 31 degrees, since sector 4 ends at 150.
    EXPECT_THAT(facing(181), ElementsAre(5, 6));
    Screen::SetSize(800, 600);
    // At 4:3 this lens sees only about 22.9 degrees to each side, yet sectors 4 and 7 are wanted,
    // so the margin must be wider on a narrower screen.
    EXPECT_THAT(facing(181), ElementsAre(4, 5, 6, 7));
}

TEST_F(Batching, SourcesGoToTheirSectorsByMaterialAndLayer) {
    Plant(Quad("0 0 0") + Quad("-0.00001 0 1000") + Quad("5 0 -1") + Quad("6 0 -1", R"(layer="Reflected")") + R"(
        <Object position="7 0 -1"><MeshRenderer mesh="quad" materials="Lit Unlit"/></Object>
        <Object position="8 0 -1"><MeshRenderer material="Coat"/></Object>)");
    const auto& sectors = batcher->LobbyBatches();
    ASSERT_EQ(sectors.size(), 12U);
    EXPECT_THAT(Depths(sectors[0]), ElementsAre(1000, 0)) << "a yaw that rounds to 360 is sector 0";

    // The yaws here lie between 97 and 102 degrees, hence sector 3. The two quads that share Lit
    // and the default layer merge into 2 * 4 vertices, the other layer and Unlit get batches of
    // their own, and the renderer without a mesh adds none.
    ASSERT_EQ(sectors[3].size(), 3U);
    EXPECT_EQ(sectors[3][0].mesh->VertexCount(), 8U);
    EXPECT_EQ(sectors[3][1].layer.Name(), "Reflected");
    EXPECT_FALSE(sectors[3][2].mesh) << "the quad has no second sub-mesh";
}

TEST_F(Batching, TheLevelOfDetailIsFixedForTheHunter) {
    const auto tree = [](std::string_view position) {
        return fmt::format(R"(<Object position="{}"><LodGroup size="2"><lods>
            <Item screenRelativeTransitionHeight="0.2" renderers="@fine"/><Item screenRelativeTransitionHeight="0.1" renderers="@coarse"/></lods></LodGroup>
            <Object name="fine"><MeshRenderer mesh="cube" material="Lit"/></Object>
            <Object name="coarse"><MeshRenderer mesh="quad" material="Lit"/></Object></Object>)",
                           position);
    };
    // At a field of view of 90 a tree of size 2 fills 1 / distance of the picture's height: 0.25
    // at 4 units passes the 0.2 of the fine cube with its 24 vertices, while 0.167 at 6 units gets
    // the coarse quad.
    Plant(tree("0 0 4") + tree("0 0 -6") + tree("500 0 -1"));
    EXPECT_EQ(batcher->LobbyBatches()[0].at(0).mesh->VertexCount(), 24U);
    EXPECT_EQ(batcher->LobbyBatches()[6].at(0).mesh->VertexCount(), 4U);
    EXPECT_EQ(batcher->LobbyBatches()[3].at(0).mesh->VertexCount(), 4U) << "too small for any level, but still there";
}

TEST_F(Batching, ARebuildFindsTheHiddenSourcesAndKeepsTheColliders) {
    Plant(Quad("0 0 2") + Quad("0 0 9", R"(name="far")") + Quad("0 0 5") +
          R"(<Object name="wall" position="0 0 20"><BoxCollider/></Object>)");
    const auto plants = root->FindChild("plants");
    // Once merged, the sources are hidden, or they would be drawn twice.
    EXPECT_FALSE(plants->IsActive());
    EXPECT_THAT(Depths(batcher->LobbyBatches()[0]), ElementsAre(9, 5, 2));

    const int objects = Scenes::ObjectCount();
    const int meshes = Mesh::LiveCount();
    // The order is changed while the whole location is inactive, and must still hold when it
    // returns.
    root->SetActive(false);
    batcher->ChangeSortingOrder(SortOrderSettingsEnum::FRONT_TO_BACK);
    root->SetActive(true);
    EXPECT_THAT(Depths(batcher->LobbyBatches()[0]), ElementsAre(2, 5, 9));
    // A rebuild must replace its predecessor: equal counts show that old objects and meshes have
    // been released.
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_EQ(Mesh::LiveCount(), meshes);
    // The wall sits under the inactive plants, but its collider still stops a ray.
    EXPECT_TRUE(Physics::Raycast({}));

    // A source switched off itself is left out, unlike those hidden only through their container.
    plants->FindChild("far")->SetActive(false);
    batcher->rebuildBatches = true;
    Frames();
    EXPECT_THAT(Depths(batcher->LobbyBatches()[0]), ElementsAre(2, 5));

    batcher->SetEnabled(false);
    batcher->ChangeSortingOrder(SortOrderSettingsEnum::BACK_TO_FRONT);
    EXPECT_TRUE(plants->IsActive()) << "nothing else would show them";
    batcher->SetEnabled(true);
    EXPECT_FALSE(plants->IsActive());
}

TEST_F(Batching, TheSummaryKeepsWhatIsNearBigOrATree) {
    Plant(Quad("0 0 9") + Quad("0 0 11") + Quad("0 0 -3"), Quad("0 0 200") + Quad("0 0 -200"),
          Quad("0 0 29") + Quad("0 0 31"));
    // Ordinary quads count up to a limit between 9 and 11, big ones up to 30, and trees at any
    // distance tried here. What lies behind the camera is dropped even when near, like the quad at
    // -3.
    EXPECT_THAT(Depths(batcher->SummaryBatches()), ElementsAre(200, 29, 9));
}

TEST_F(Batching, CoarseLevelsShareTheBakedLight) {
    const auto object =
        Spawn(R"(<Object><LodGroup><lods><Item renderers="@fine"/><Item renderers="@coarse @extra"/></lods></LodGroup>
        <Object name="fine"><MeshRenderer><lightmap index="2" scaleOffset="1 2 3 4"/></MeshRenderer></Object>
        <Object name="coarse"><MeshRenderer/><LightmappedLOD/></Object><Object name="extra"><MeshRenderer/></Object>
        <Object name="stray"><MeshRenderer/><LightmappedLOD/></Object></Object>)");
    // The coarse renderer is first in its level and takes the lightmap of the first one in the
    // fine level. The stray belongs to no level, so it is reported instead.
    EXPECT_EQ(object->FindChild("coarse")->GetComponent<Renderer>()->lightmap, (LightmapSettings{2, {1, 2, 3, 4}}));
    EXPECT_EQ(log.Count("lod index not found on stray"), 1);
}

TEST_F(PictureTest, AStaticBatchLooksLikeItsPartsInOneDrawCall) {
    RegisterLocationComponents();
    Spawn(R"(<Object><Camera/></Object>)");
    const auto jetty = Spawn(
        R"(<Object use="Locations/Jetty" position="1 -2 3" rotation="0 -20 0"><StaticBatcher enabled="false"/></Object>)");
    const Bitmap parts = Picture();
    EXPECT_GT(Graphics::Statistics().drawCalls, 20);
    // Relies on the batcher being the first component of the jetty.
    jetty->Components().front()->SetEnabled(true);
    EXPECT_LT(CountDifferences(Picture(), parts), 10);
    // The statistics are those of the latest picture, so this has to follow the comparison.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2) << "one a material";
}

}  // namespace
}  // namespace vantel
