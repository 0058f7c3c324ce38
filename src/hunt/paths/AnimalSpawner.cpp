/*
 * Loads animals through asset slots and finds each a spawn point, either as soon as it has loaded
 * or later for a whole group. Both ways gather the location's spawn points, narrow them down, and
 * end in Place, which starts the path following and marks the point as occupied. Occupied points
 * build up until ClearUsedPaths, and the narrowing reads them, so each placement affects the
 * choices after it.
 */
#include "hunt/paths/AnimalSpawner.h"

#include <algorithm>
#include <functional>

#include "core/assets/AssetBundleObject.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "hunt/animals/Animal.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/paths/AnimalPathFollow.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "meta/world/AnimalModel.h"

namespace vantel {
namespace {

const Vec3 waitingPlace{0, -100, 0};
// Added to a random draw from 0 to 1, these give tiers that cannot overlap: a point on another
// path scores at least 0, one on the path used last -5 to -4, and the point used last -10 to -9. A
// repeat therefore happens only when nothing better is on offer.
constexpr float lastPointWeight = -10;
constexpr float lastPathWeight = -5;

bool Contains(const std::vector<PathPoint>& points, const PathPoint& point) {
    return std::ranges::find(points, point) != points.end();
}

// The viewport runs from 0 to 1, so a point passes at x = -0.1 or less, at 1.1 or more, or behind
// the camera. Its height is dropped first and the vertical viewport position is not checked.
bool IsOutsideView(const PathPoint& point) {
    const Camera& camera = *Manager::m.cameraManager->CurrentMinigameCamera();
    const Vec3 seen = camera.WorldToViewportPoint(ProjectOnPlane(point.WorldPosition(), axis::up));
    return seen.z <= 0 || seen.x + AnimalSpawner::SPAWN_SAFE_ZONE <= 0 || seen.x - AnimalSpawner::SPAWN_SAFE_ZONE >= 1;
}

/// A point's angle from the view, and from the world's forward axis.
std::pair<float, float> AnglesOf(const PathPoint& point) {
    const Vec3 view = Normalized(ProjectOnPlane(Manager::m.cameraManager->locationCamera->Host().Forward(), axis::up));
    const Vec3 towards = Normalized(ProjectOnPlane(point.WorldPosition() - view, axis::up));
    return {SignedAngle(view, towards, axis::up), SignedAngle(axis::forward, towards, axis::up)};
}

std::vector<PathPoint> LargerSideOf(const std::vector<PathPoint>& points) {
    std::vector<PathPoint> left;
    std::vector<PathPoint> right;
    for (const PathPoint& point : points) {
        const auto [fromView, fromWorld] = AnglesOf(point);
        const bool swapped = std::abs(fromWorld - fromView) > 180;
        ((fromView > 0) != swapped ? right : left).push_back(point);
    }
    // Equal sides are settled by chance; with no points at all the result is empty, which
    // SetAnimalsOnPaths handles as too few.
    const bool takeRight = right.size() == left.size() ? Random::Shared().Value() <= 0.5f : right.size() > left.size();
    return takeRight ? right : left;
}

}  // namespace

void AnimalSpawner::SpawnAnimal(std::shared_ptr<AnimalModel> model, Ref<AssetBundleSceneObject> slot, bool placeOnPath,
                                Callback<Ref<Animal>> onSpawned, Callback<> onFailed) {
    const auto fail = [onFailed] {
        Log::Error("Failed to spawn animal");
        onFailed();
    };
    if (!model) return fail();

    // An earlier request that this slot has not answered yet is void.
    slot->onLoadSucceed.RemoveAll(this);
    slot->onLoadFailed.RemoveAll(this);
    slot->onLoadFailed.Add(this, fail);
    slot->onLoadSucceed.Add(this, [=, this] {
        const Ref<Animal> animal = slot->Object()->GetComponent<Animal>();
        if (!animal) return fail();
        animal->SetAnimalModel(model);
        animal->Host().SetPosition(waitingPlace);
        if (placeOnPath) {
            const std::optional<PathPoint> point = ChooseSpawnPoint(*animal);
            // GetAllEligableSpawnPoints has already logged the missing points, so this skips the
            // message in fail. The animal is left at waitingPlace.
            if (!point) return onFailed();
            Place(*animal, *point);
        }
        onSpawned(animal);
    });
    // The handlers are in place before the entry is set, so that even an answer given during this
    // call reaches them.
    slot->SetEntry(model->AssetModel());
}

void AnimalSpawner::Place(Animal& animal, const PathPoint& point) {
    animal.Host().SetPosition(point.WorldPosition());
    animal.ResetIK();
    animal.pathFollow = animal.Host().GetOrAddComponent<AnimalPathFollow>();
    animal.pathFollow->Setup(point);
    // The entry is the point and not its path, so other spawn points on the same path still count
    // as free.
    occupiedPaths.push_back(point);
}

std::vector<PathPoint> AnimalSpawner::GetAllEligableSpawnPoints(const Animal& animal) const {
    std::vector<PathPoint> points;
    if (const Ref<Location> location = Manager::m.locationManager->CurrentLocation();
        location && location->pathsContainer) {
        for (const Ref<Path>& path : location->pathsContainer->GetComponentsInChildren<Path>()) {
            std::ranges::copy(path->GetSpawnPoints(), std::back_inserter(points));
        }
    }
    if (points.empty()) {
        Log::Error("No spawn points defined");
        return points;
    }
    // Keeps the points that pass a test, but leaves the list as it was when none do. That is why
    // the result is empty only if the location has no spawn points.
    const auto narrow = [&](auto keep, std::string_view complaint) {
        std::vector<PathPoint> kept;
        std::ranges::copy_if(points, std::back_inserter(kept), keep);
        if (kept.empty()) {
            Log::Error("{} {}", complaint, animal.Id());
            return false;
        }
        points = std::move(kept);
        return true;
    };
    const auto isFree = [&](const PathPoint& point) { return !Contains(occupiedPaths, point); };
    const auto fits = [&](const PathPoint& point) { return Includes(point.path->supportedAnimalSizes, animal.size); };
    // The first test that fails ends the narrowing. If 4 of 6 points are free and 3 of those are
    // unseen but none fits the size, the 3 are returned; if all 6 are occupied, all 6 are returned
    // without a look at view or size.
    if (narrow(isFree, "All path points are used for animal") &&
        narrow(IsOutsideView, "No spawn points outside camera view for animal")) {
        narrow(fits, "No spawn points defined for animal");
    }
    return points;
}

float AnimalSpawner::GetSpawnPointWeight(const PathPoint& point) const {
    if (point == lastPathPointUsed) return lastPointWeight;
    return point.path == lastPathPointUsed.path ? lastPathWeight : 0;
}

std::optional<PathPoint> AnimalSpawner::ChooseSpawnPoint(const Animal& animal) {
    std::optional<PathPoint> best;
    float bestScore = 0;
    for (const PathPoint& point : GetAllEligableSpawnPoints(animal)) {
        const float score = GetSpawnPointWeight(point) + Random::Shared().Value();
        // The first point is taken whatever its score, since scores may be negative and the
        // initial bestScore of 0 is no real one.
        if (best && score <= bestScore) continue;
        best = point;
        bestScore = score;
    }
    if (best) lastPathPointUsed = *best;
    return best;
}

int AnimalSpawner::SetAnimalsOnPaths(const std::vector<Ref<Animal>>& animals) {
    std::vector<PathPoint> candidates;
    for (const Ref<Animal>& animal : animals) {
        for (const PathPoint& point : GetAllEligableSpawnPoints(*animal)) {
            if (!Contains(candidates, point)) candidates.push_back(point);
        }
    }
    std::vector<PathPoint> chosen = LargerSideOf(candidates);
    // With 3 animals, 2 points on one side and 1 on the other, the larger side is too small, so
    // all 3 points are used.
    if (chosen.size() < animals.size()) {
        Log::Warning("Could not spawn animals on one side");
        chosen = candidates;
    }
    for (const PathPoint& point : chosen) {
        const auto [fromView, fromWorld] = AnglesOf(point);
        Log::Message("Spawn point at {} degrees from the view, {} from forward", fromView, fromWorld);
    }
    // Animals set off on one path head for the same far end and come to stand inside one another, so each draws from
    // the points of paths not yet taken while there are any.
    const int count = static_cast<int>(std::min(animals.size(), chosen.size()));
    // Entries before index are already placed, and each round swaps its draw into position index.
    // Animals from count onwards are not touched.
    for (int index = 0; index < count; ++index) {
        const auto taken = [&](const PathPoint& point) {
            return std::any_of(chosen.begin(), chosen.begin() + index,
                               [&](const PathPoint& placed) { return placed.path == point.path; });
        };
        // Moves points on unused paths to the front of the rest. With A1 placed and A2, B1, C1
        // left, the order becomes A1, B1, C1, A2 and end is 3, so the draw is between B1 and C1.
        // If no unused path is left, the draw covers all the remaining points.
        const auto fresh = std::stable_partition(chosen.begin() + index, chosen.end(), std::not_fn(taken));
        const int end = fresh == chosen.begin() + index ? static_cast<int>(chosen.size())
                                                        : static_cast<int>(fresh - chosen.begin());
        std::swap(chosen[index], chosen[Random::Shared().Range(index, end)]);
        Place(*animals[index], chosen[index]);
    }
    return count;
}

}  // namespace vantel
