#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "hunt/paths/PathPoint.h"

namespace vantel {

class Animal;
class AnimalModel;
class AssetBundleSceneObject;

/// Loads animals and puts them on the paths of the current location, out of the player's sight.
class AnimalSpawner : public Owner {
public:
    /// The margin on both sides of the view, in its widths.
    static constexpr float SPAWN_SAFE_ZONE = 0.1f;

    void ClearUsedPaths() { occupiedPaths.clear(); }

    /// Loads the animal into the slot and, unless it is to wait below the ground for `SetAnimalsOnPaths`, places it.
    /// `onFailed` runs instead of `onSpawned` when the load fails or the location has no spawn point.
    void SpawnAnimal(std::shared_ptr<AnimalModel> model, Ref<AssetBundleSceneObject> slot, bool placeOnPath,
                     Callback<Ref<Animal>> onSpawned, Callback<> onFailed = {});
    /// Places the animals on one side of the view. Gives how many found a point: those at the front of the list.
    int SetAnimalsOnPaths(const std::vector<Ref<Animal>>& animals);

    /// None only when the location has no spawn point at all.
    std::optional<PathPoint> ChooseSpawnPoint(const Animal& animal);
    /// Free, unseen and wide enough; where no point is, it logs an error and asks for less.
    std::vector<PathPoint> GetAllEligableSpawnPoints(const Animal& animal) const;

private:
    float GetSpawnPointWeight(const PathPoint& point) const;
    void Place(Animal& animal, const PathPoint& point);

    PathPoint lastPathPointUsed;
    std::vector<PathPoint> occupiedPaths;
};

}  // namespace vantel
