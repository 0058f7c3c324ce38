#pragma once

#include "hunt/GameplaySettings.h"
#include "hunt/HuntContext.h"
#include "hunt/animals/Animal.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/FailCameraController.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/paths/AnimalSpawner.h"
#include "hunt/weapons/Bullet.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/Weapon.h"
#include "meta/equipment/EquipmentManager.h"
#include "tests/support/GameTest.h"

namespace vantel {

/// A hunting manager without flows: the test takes their part.
class BareHunt : public HuntContext {
public:
    const GameplaySettings& CurrentSettings() const override { return settings; }

    GameplaySettings settings = *Resources::Require<GameplaySettings>("Gameplay/Common");
    Ref<FailCameraController> failController;
    Ref<AssetBundleSceneObject> slot;

    VANTEL_FIELDS(BareHunt, HuntContext, failController, slot);
};

/// The game's own content, rig, locations and gear, without a server or a window.
class HuntSceneTest : public GameTest {
protected:
    HuntSceneTest();

    /// Loads the location with its weapon and the bullet.
    void GoTo(const std::string& locationId = "location_forest");
    /// Through the spawner, in place of the animal before.
    Ref<Animal> SpawnOnPath(const std::string& animalId);
    /// Turns to the animal and raises the weapon, as a flow does, until the scope has arrived.
    void TakeAim(Ref<Animal> animal);
    /// Like `TakeAim`, but does not wait.
    void StartTurn(Ref<Animal> animal);

    /// An animal that stands or walks at that place, without a path.
    Ref<Animal> Put(const std::string& animalId, Vec3 position, float yaw = 0);
    /// Runs until the animal's state counts.
    [[nodiscard]] bool Reaches(Ref<Animal> animal, EAnimalState state, double maxSeconds = 10);

    Ref<BareHunt> hunt;
    Ref<CameraManager> cameras;
    Ref<PlayerPositioner> rig;
    AnimalSpawner spawner;
};

}  // namespace vantel
