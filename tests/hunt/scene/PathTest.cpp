/*
 * Checks how animals choose, enter and walk their paths, first on small paths laid by hand and
 * then on those of the shipped locations. Lay writes a path as markup, Put places an animal, and
 * pathFollow->Setup joins the two at an anchor. An animal then walks to a waiting place and goes
 * on after OnMinigameActivation. The spawner tests work in a forest emptied of its own paths, so
 * that the choice depends on the laid ones alone. Errors that a case provokes are announced with
 * ExpectError beforehand.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "hunt/paths/AnimalPathFollow.h"
#include "hunt/paths/Ground.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "meta/world/AnimalModel.h"
#include "tests/hunt/scene/HuntSceneTest.h"

namespace vantel {
namespace {

using enum EAnimalState;
using enum EPathStopSettings;

class PathTest : public HuntSceneTest {
protected:
    // Anchors are separated by commas, each with its x and z and then optional words: a stop
    // setting, or spawn for a spawn point. Without grounding the path stays at height 0, so
    // expected positions are plain numbers. The texts go into single-quoted markup and must not
    // contain that quote.
    Ref<Path> Lay(const std::string& anchors, const std::string& attributes = "", Ref<SceneObject> parent = {}) {
        return Spawn("<Object><Path isGrounded='false' " + attributes + " anchors='" + anchors + "'/></Object>", parent)
            ->GetComponent<Path>();
    }

    /// Loads the forest and takes its paths away.
    Ref<SceneObject> EmptyForest() {
        GoTo();
        const Ref<SceneObject> container = m.locationManager->CurrentLocation()->pathsContainer;
        // Destroyed at once and not at the end of a frame, so no old path can be chosen when the
        // test lays its own.
        for (const Ref<SceneObject>& child : container->ChildRefs()) child->DestroyNow();
        return container;
    }

    static bool IsInView(const Camera& camera, Vec3 point) {
        const Vec3 seen = camera.WorldToViewportPoint(point);
        // A point behind the camera can also have x and y between 0 and 1, so z has to be checked
        // as well.
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    }
};

TEST_F(PathTest, PlacesAreFoundByDistanceInTheWorld) {
    // Seven points make two curves, 0 to 3 and 3 to 5 in local z. The object turns z into world x,
    // doubles it and adds 10, so the curves end at world distances 6 and 10.
    const auto path = Spawn(R"(<Object position="10 0 0" rotation="0 90 0" scale="2"><Path><points>
        <Item position="0 0 0"/><Item position="0 0 0.1" isSpawnPoint="true"/><Item position="0 0 0.2"/>
        <Item position="0 0 3" isSpawnPoint="true"/><Item position="0 0 4"/><Item position="0 0 4.5"/><Item position="0 0 5"/>
        </points></Path></Object>)")
                          ->GetComponent<Path>();
    EXPECT_THAT(path->Distances(), testing::ElementsAre(testing::FloatNear(6, 1e-3f), testing::FloatNear(10, 1e-3f)));
    // Distances before the start and past the end stop at the ends, x = 10 and x = 20. Between
    // them x is 10 plus the distance, even though the control points crowd near the start of the
    // first curve.
    for (const auto& [distance, x] : {std::pair{-1.0f, 10.0f}, {1.5f, 11.5f}, {7.0f, 17.0f}, {99.0f, 20.0f}}) {
        const PathSample sample = path->GetPositionAndDirectionAtDistance(distance);
        EXPECT_NEAR(sample.position.x, x, 1e-3f);
        EXPECT_NEAR(sample.direction.x, 1, 1e-3f);
    }
    // Arguments beyond the range are limited: with two curves, both 7 and 2 come down to 1.
    EXPECT_EQ(path->GetPositionOnCurve(7, 2), path->GetPositionOnCurve(1, 1));
    // The control point at 0.1 is marked as a spawn point too, but just the marked anchor counts.
    EXPECT_EQ(path->GetSpawnPoints(), std::vector{path->Anchor(1)});
    // A single anchor makes no curve.
    EXPECT_THROW(Lay("1 2"), DataError);
}

TEST_F(PathTest, TheGaitAtAnAnchorFollowsTheRules) {
    // 7 sets the three lowest bits, so all the optional gaits they stand for are allowed.
    const auto all = static_cast<EOptionalAnimalStates>(7);
    const EOptionalAnimalStates none{};
    // The rows show which rule wins. A stop at the next point rules out trotting and sneaking on
    // the way there. A forced sneak without permission leaves idling or walking. A trotting or
    // running animal does not stop or sneak directly but walks first.
    const struct {
        EAnimalState previous;
        EPathStopSettings here, next;
        EOptionalAnimalStates gaits;
        bool isEnding;
        std::set<EAnimalState> possible;
    } cases[] = {
        {WALK, RANDOM, RANDOM, all, false, {IDLE, WALK, TROT, SNEAK}},
        {WALK, RANDOM, RANDOM, none, false, {IDLE, WALK}},
        {WALK, DONT_STOP, RANDOM, none, false, {WALK}},
        {WALK, RANDOM, STOP, all, false, {IDLE, WALK}},
        {WALK, FORCE_TROT, RANDOM, all, true, {TROT}},
        {WALK, FORCE_SNEAK, RANDOM, none, false, {IDLE, WALK}},
        {TROT, RANDOM, RANDOM, all, false, {WALK, TROT}},
        {TROT, FORCE_SNEAK, RANDOM, all, true, {WALK}},
        {SNEAK, STOP, RANDOM, all, false, {IDLE}},
        {RUN, STOP, RANDOM, all, false, {WALK}},
    };
    for (const auto& one : cases) {
        std::set<EAnimalState> seen;
        // The gait is drawn at random, so many draws collect the possible ones. Comparing the
        // whole set catches a forbidden gait as well as one that never comes up.
        for (int draw = 0; draw < 100; ++draw) {
            seen.insert(PathPoint{.stopSettings = one.here}.GetNextAnimalState(one.previous, {.stopSettings = one.next},
                                                                               one.gaits, one.isEnding));
        }
        EXPECT_EQ(seen, one.possible) << "case " << &one - cases;
    }
    EXPECT_EQ(PathPoint{.stopSettings = FORCE_SNEAK}.GetInitialAnimalState(all), SNEAK);
    // With no gait before it, a sneak that is not allowed becomes a walk; idling is not a choice
    // at the start.
    EXPECT_EQ(PathPoint{.stopSettings = FORCE_SNEAK}.GetInitialAnimalState(none), WALK);
}

TEST_F(PathTest, AnAnimalWaitsForTheMinigameAndStopsBeforeTheLastCurveEitherWay) {
    const auto path = Lay("0 0, 0 2 FORCE_WALK, 0 7 FORCE_WALK, 0 8 FORCE_WALK, 0 11 FORCE_WALK, 0 14");
    // The anchors lie at z 0, 2, 7, 8, 11 and 14. From anchor 0 the animal waits at 2 and ends at
    // 11, where the last curve begins; from anchor 5 it goes the other way, waits at 11 and ends
    // at 2.
    for (const auto& [start, waitsAt, endsAt] : {std::tuple{0, 2.0f, 11.0f}, {5, 11.0f, 2.0f}}) {
        const auto animal = Put("cervus_canadensis", path->Anchor(start).WorldPosition());
        // The anchor also decides the direction: from the first one the animal walks up the path,
        // from the last one down.
        animal->pathFollow->Setup(path->Anchor(start));
        int completions = 0;
        animal->pathFollow->complete.Add(this, [&] { ++completions; });
        Seconds(15);
        EXPECT_NEAR(animal->Host().Position().z, waitsAt, 0.3f);
        EXPECT_EQ(animal->stateSwitcher->CurrentState(), IDLE);

        // Until this call the animal idles at its waiting place, however long that takes.
        animal->OnMinigameActivation();
        float longestStep = 0;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            const Vec3 before = animal->Host().Position();
            Frames();
            longestStep = std::max(longestStep, glm::distance(before, animal->Host().Position()));
        }
        // A bound on the longest step of a single frame shows that the animal neither jumps
        // between curves nor slides when it starts or stops.
        EXPECT_LT(longestStep, 0.02f);
        EXPECT_NEAR(animal->Host().Position().z, endsAt, 0.3f);
        EXPECT_NEAR(animal->Host().Forward().z, Sign(endsAt - waitsAt), 0.01f);
        // The animal stands at its end for the rest of the frames, and completion must not be
        // reported again.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(PathTest, AnAnimalThatRunsOutOfPathStaysOnIt) {
    // One curve and no room to stop before the last one, so the running animal reaches the end of
    // the path.
    const auto path = Lay("0 0 FORCE_RUN, 0 3");
    const auto animal = Put("canis_lupus", Vec3(0));
    animal->pathFollow->Setup(path->Anchor(0));
    Seconds(3);
    // Allows 2.79 to 3.01: close to the end, but not past it.
    EXPECT_NEAR(animal->Host().Position().z, 2.9f, 0.11f);
}

TEST_F(PathTest, TheSpawnerPrefersUnseenFittingPointsOnAnotherPath) {
    const auto container = EmptyForest();
    const auto elk = Put("cervus_canadensis", Vec3(0));
    // With no path at all there is an error and an empty result.
    ExpectError("No spawn points defined");
    EXPECT_FALSE(spawner.ChooseSpawnPoint(*elk));

    // The one point is in view, which is reported, but a visible point is still better than none.
    const auto ahead = Lay("0 20 spawn, 5 20", "", container);
    ExpectError("No spawn points outside camera view for animal");
    EXPECT_EQ(spawner.ChooseSpawnPoint(*elk), ahead->Anchor(0));

    // Now there is a fitting point in view and an unseen one meant for small animals. Being unseen
    // counts for more than the size, so the elk gets the narrow path, with an error.
    const auto narrow = Lay("0 -20 spawn, 5 -20", "supportedAnimalSizes='SMALL'", container);
    ExpectError("No spawn points defined for animal");
    EXPECT_EQ(spawner.ChooseSpawnPoint(*elk), narrow->Anchor(0));

    // Two paths that are both unseen and fitting end the need for a compromise, so no more errors
    // are expected.
    Lay("20 0 spawn, 20 5 spawn", "", container);
    Lay("-20 0 spawn, -20 5 spawn", "", container);
    float side = spawner.ChooseSpawnPoint(*elk)->position.x;
    for (int hunt = 0; hunt < 10; ++hunt) {
        // The spawner remembers the path it took last, so the choices alternate between x = 20 and
        // x = -20.
        side = -side;
        EXPECT_EQ(spawner.ChooseSpawnPoint(*elk)->position.x, side);
    }
}

TEST_F(PathTest, SeveralAnimalsGoToOneSideWhileItHasRoom) {
    const auto container = EmptyForest();
    // One spawn point on the right, two on the left: a pair has room on the left side only.
    Lay("20 0 spawn, 20 5", "", container);
    Lay("-20 0 spawn, -20 5 spawn", "", container);
    std::vector<Ref<Animal>> herd{Put("sus_scrofa", Vec3(0)), Put("sus_scrofa", Vec3(0))};
    EXPECT_EQ(spawner.SetAnimalsOnPaths(herd), 2);
    // The sum does not depend on which animal got which point: (-20, 0, 0) and (-20, 0, 5) give
    // (-40, 0, 5).
    EXPECT_EQ(herd[0]->Host().Position() + herd[1]->Host().Position(), Vec3(-40, 0, 5));

    spawner.ClearUsedPaths();
    for (int more = 0; more < 2; ++more) herd.push_back(Put("sus_scrofa", Vec3(0)));
    // Four animals for three spawn points: the returned number counts those that were placed, and
    // the last one is left without a path.
    EXPECT_EQ(spawner.SetAnimalsOnPaths(herd), 3);
    EXPECT_FALSE(herd[3]->pathFollow->CurrentPath());
}

// Two animals sent off on one path stop at its same far end, one inside the other.
TEST_F(PathTest, AHerdTakesAPathAnAnimalWhileTheSideHasOne) {
    const auto container = EmptyForest();
    Lay("20 0 spawn, 20 5 spawn, 20 10 spawn", "", container);
    Lay("30 0 spawn, 30 5 spawn, 30 10 spawn", "", container);
    std::vector<Ref<Animal>> herd{Put("sus_scrofa", Vec3(0)), Put("sus_scrofa", Vec3(0))};
    // Repeated, because a single round could put the two on different paths by luck.
    for (int hunt = 0; hunt < 20; ++hunt) {
        spawner.ClearUsedPaths();
        ASSERT_EQ(spawner.SetAnimalsOnPaths(herd), 2);
        EXPECT_NE(herd[0]->pathFollow->CurrentPath(), herd[1]->pathFollow->CurrentPath()) << "hunt " << hunt;
    }
    // The third has to share one of the two paths, but it must not stand on the spot of another
    // animal.
    herd.push_back(Put("sus_scrofa", Vec3(0)));
    spawner.ClearUsedPaths();
    ASSERT_EQ(spawner.SetAnimalsOnPaths(herd), 3);
    EXPECT_NE(herd[2]->Host().Position(), herd[0]->Host().Position());
    EXPECT_NE(herd[2]->Host().Position(), herd[1]->Host().Position());
}

TEST_F(PathTest, AFailedLoadIsReported) {
    GoTo();
    const auto model = AnimalModel::GetModel("sus_scrofa");
    // The model now points to an asset that does not exist, so the load fails and the second
    // callback has to run in place of the first.
    model->SetAssetModel(AssetBundleEntry("no_such_animal"));
    ExpectError("no_such_animal");
    ExpectError("Failed to spawn animal");
    bool failed = false;
    spawner.SpawnAnimal(model, hunt->slot, true, {this, [] { FAIL(); }}, {this, [&] { failed = true; }});
    EXPECT_TRUE(RunUntil([&] { return failed; }));
}

// From every spawn point, the way the spawner sets it off, and with the lowest animal that the path takes: the one that
// a rise of the ground would hide first.
TEST_F(PathTest, OnEveryPathOfEveryLocationAnAnimalStaysOnTheGroundAndComesIntoView) {
    const std::pair<EAnimalSize, const char*> lowest[] = {{EAnimalSize::SMALL, "vulpes_vulpes"},
                                                          {EAnimalSize::MEDIUM, "canis_lupus"},
                                                          {EAnimalSize::LARGE, "cervus_canadensis"}};
    for (const char* id : {"location_forest", "location_snow", "location_lakeside"}) {
        GoTo(id);
        const Camera& camera = *cameras->locationCamera;
        const Vec3 eye = camera.Host().Position();
        std::vector<Ref<Animal>> walkers;
        std::vector<std::string> names;
        std::vector<Vec3> ends;
        for (const auto& path : m.locationManager->CurrentLocation()->pathsContainer->GetComponentsInChildren<Path>()) {
            // The sizes are listed from small to large, so the first match is the smallest size
            // the path accepts.
            const auto* kind = std::ranges::find_if(
                lowest, [&](const auto& entry) { return Includes(path->supportedAnimalSizes, entry.first); });
            ASSERT_NE(kind, std::end(lowest)) << path->Host().Path();
            ASSERT_FALSE(path->GetSpawnPoints().empty()) << path->Host().Path();
            EXPECT_GE(path->PointsCount(), 3) << path->Host().Path();
            for (const PathPoint& point : path->GetSpawnPoints()) {
                EXPECT_FALSE(IsInView(camera, point.WorldPosition())) << path->Host().Path();
                const auto walker = Put(kind->second, point.WorldPosition());
                walker->pathFollow->Setup(point);
                // Without this the walker would stop at its waiting place and never reach the end.
                walker->OnMinigameActivation();
                // Twelve times the speed lets 700 frames cover the whole walk.
                walker->animator->SetSpeed(12);
                walkers.push_back(walker);
                names.push_back(fmt::format("{} from anchor {}", path->Host().Path(), point.PathIndex()));
                ends.push_back(path->Anchor(path->PointsCount() - 1).WorldPosition());
            }
        }
        ASSERT_GE(walkers.size(), 4);
        std::set<size_t> seen;
        for (int frame = 0; frame < 700; ++frame) {
            Frames();
            for (size_t index = 0; index < walkers.size(); ++index) {
                const Vec3 position = walkers[index]->Host().Position();
                const Vec3 lungs = walkers[index]->lungs->Position();
                // The search for the ground starts one unit above the feet, so a foot exactly on
                // the surface still finds it.
                ASSERT_NEAR(Ground::Below(position + axis::up).value().point.y, position.y, 1e-3f) << names[index];
                // The ray ends at the lungs and tests the ground alone: a rise between the eye and
                // the animal fails here, a plant does not.
                ASSERT_FALSE(Physics::Raycast({eye, lungs - eye}, Ground::Mask(), glm::distance(eye, lungs)))
                    << names[index];
                // Only there is the ground kept open, so that no plant hides the animal.
                const float distance = glm::length(Vec2(position.x, position.z));
                // atan2(x, z) is the angle away from +z to either side. A point at x = 20, z = 0
                // is at 90 degrees and passes; one at x = 0, z = -20 is at 180 and fails.
                ASSERT_TRUE(distance > 15 && distance < 38 &&
                            std::abs(std::atan2(position.x, position.z)) < 110 * degToRad)
                    << names[index] << " at " << position.x << " " << position.z;
                // One frame in view is enough, so the indices are collected over the whole walk
                // and checked after it.
                if (IsInView(camera, lungs)) seen.insert(index);
            }
        }
        for (size_t index = 0; index < walkers.size(); ++index) {
            EXPECT_TRUE(seen.contains(index)) << names[index];
            const Vec3 end = walkers[index]->Host().Position() - ends[index];
            // Heights are left out, as the anchors need not lie exactly on the ground the animal
            // stands on.
            EXPECT_LT(glm::length(ProjectOnPlane(end, axis::up)), 0.5f) << names[index] << " has not walked its path";
        }
        for (const auto& walker : walkers) walker->Host().DestroyNow();
    }
}

}  // namespace
}  // namespace vantel
