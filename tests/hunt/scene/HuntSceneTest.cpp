/*
 * Starts a game with the real hunt rig, locations and equipment, and gives the scene tests
 * shortcuts to the states they begin from. The constructor builds the scene and fetches the
 * references to the hunt, the cameras and the rig. Tests then call GoTo for a location and its
 * weapon, get an animal through SpawnOnPath or Put, and turn to it with StartTurn or TakeAim. The
 * waiting helpers run the game until a callback or a condition arrives, or until their time is up.
 */
#include "tests/hunt/scene/HuntSceneTest.h"

#include "core/assets/AssetBundleObject.h"
#include "engine/render/effects/ParticleSystem.h"
#include "hunt/HuntSceneComponents.h"
#include "hunt/cameras/CameraLean.h"
#include "locations/LocationComponents.h"
#include "locations/LocationManager.h"
#include "meta/MetaComponents.h"
#include "meta/player/PlayerManager.h"
#include "meta/world/AnimalModel.h"
#include "meta/world/LocationModel.h"
#include "net/NetComponents.h"
#include "ui/UiComponents.h"

namespace vantel {

// Types are registered before StartGame because its markup names them. The content comes next,
// since the world is built from it, and the references are fetched last, when the objects exist.
HuntSceneTest::HuntSceneTest() : GameTest({}) {
    RegisterNetComponents();
    RegisterUiComponents();
    RegisterMetaComponents();
    RegisterLocationComponents();
    RegisterHuntSceneComponents();
    ProvideHuntScenePorts();
    ComponentTypes::Add<BareHunt>();
    StartGame(R"(<Object name="Connection"><ConnectionManager enabled="false"/></Object>
        <Object name="Meta" use="Managers/Meta"/><Object name="Locations" use="Managers/Locations"/>
        <Object name="Cameras" use="Hunt/CameraRig"/>
        <Object name="Hunt" use="Hunt/Effects">
          <AssetBundleSceneObject/>
          <BareHunt muzzleFlashScope="@muzzleFlashScope" muzzleFlashWeapon="@muzzleFlashWeapon" animalDieDust="@animalDieDust"
                    bloodParticles="@bloodParticles" failController="@failController" slot="@."/>
        </Object>)");
    LoadContent(Resources::ReadFile(Resources::Find("content", "model", {".json"}).value()));
    m.playerManager->World().Build();
    hunt = Scenes::Find<BareHunt>();
    cameras = m.cameraManager;
    rig = cameras->playerPositioner;
}

void HuntSceneTest::GoTo(const std::string& locationId) {
    // Shared with the callback, which may still fire after a wait that timed out has left this
    // function.
    const auto arrived = std::make_shared<bool>(false);
    m.locationManager->ChangeLocationAndDownloadAssets(LocationModel::GetModel(locationId),
                                                       {this, [=] { *arrived = true; }});
    ASSERT_TRUE(RunUntil([&] { return *arrived; }));
}

Ref<Animal> HuntSceneTest::SpawnOnPath(const std::string& animalId) {
    Ref<Animal> spawned;
    // The slot and the used paths are cleared first, so the previous animal has no influence on
    // where this one goes.
    hunt->slot->SetEntry({});
    spawner.ClearUsedPaths();
    spawner.SpawnAnimal(AnimalModel::GetModel(animalId), hunt->slot, true,
                        {this, [&](Ref<Animal> animal) { spawned = animal; }});
    // ASSERT cannot be used in a function that returns a value, so after a timeout the caller gets
    // an empty reference.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(spawned); }));
    return spawned;
}

Ref<Animal> HuntSceneTest::Put(const std::string& animalId, Vec3 position, float yaw) {
    // Goes past the spawner; a test that wants the animal to walk a path calls pathFollow->Setup
    // itself.
    const Ref<SceneObject> object = Templates::Instantiate(animalId);
    object->SetPosition(position);
    object->SetEuler({0, yaw, 0});
    return object->GetComponent<Animal>();
}

bool HuntSceneTest::Reaches(Ref<Animal> animal, EAnimalState state, double maxSeconds) {
    return RunUntil([&] { return animal->stateSwitcher->CurrentState() == state; }, maxSeconds);
}

void HuntSceneTest::StartTurn(Ref<Animal> animal) {
    // The lean has to pass its angle to the rig before the turn starts from the rig's rotation.
    cameras->cameraLean->StartDamping(*rig);
    // The first callback raises the weapon during the turn, the second keeps the rig on the lungs
    // after it. The second copies the reference, as it runs long after this function has returned.
    rig->TransitionToAnimal(animal->lungs, {m.equipmentManager->Weapon(), &Weapon::StartAiming},
                            {this, [=, this] { rig->FollowPoint(animal->lungs); }});
    m.equipmentManager->Weapon()->onZoomed.Add(this, [this] {
        cameras->SetWeaponVisibility(false);
        m.equipmentManager->Scope()->SetEnabled(false);
    });
}

void HuntSceneTest::TakeAim(Ref<Animal> animal) {
    StartTurn(animal);
    // Waits for the handler added in StartTurn, which switches the scope off once the zoom is
    // complete.
    ASSERT_TRUE(RunUntil([&] { return !m.equipmentManager->Scope()->IsEnabled(); }, 5));
}

}  // namespace vantel
