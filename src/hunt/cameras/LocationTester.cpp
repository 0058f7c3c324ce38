/*
 * Lets a location be looked at by itself, switching between the lobby and summary views, with an
 * overlay for the frame rate and for toggling scenery. The tester builds its own small rig around
 * the camera, and the overlay's menu is filled from the marked objects and blur cubes found at
 * Setup.
 */
#include "hunt/cameras/LocationTester.h"

#include "core/debug/ToggleCommands.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "hunt/cameras/CameraLean.h"
#include "hunt/weapons/Weapon.h"
#include "locations/atmosphere/BlurCube.h"
#include "locations/batching/LocationBatcher.h"
#include "locations/scenery/Props.h"

namespace vantel {

void LocationTester::OnCreate() {
    weapon = Scenes::Find<Weapon>();
    location = GetComponent<Location>();
    SceneObject& camera = (Camera::Main() ? Camera::Main() : location->locationCamera)->Host();

    // The parent carries the place, the leaner the look-around, and the camera sits at their
    // origin, so leaning and changing place do not disturb each other.
    parent = SceneObject::Create("Parent", &Host());
    cameraLean = SceneObject::Create("Leaner", parent)->AddComponent<CameraLean>();
    camera.SetParent(&cameraLean->Host());
    camera.SetLocalPlacement(Vec3(0), Quat(), Vec3(1));
    // UpdatePosition flips the view before applying it, so this shows the opposite of the flag's
    // initial value.
    UpdatePosition();

    // The search includes inactive objects, so a menu that starts hidden is set up too.
    const Ref<SceneObject> overlay = Templates::Instantiate("Debug/FpsCounter", &Host());
    overlay->GetComponentInChildren<LocationTesterHideMenu>(Search::WithInactive)->Setup();
}

void LocationTester::OnFrame() {
    if (Input::WasPressed(Key::Escape)) UpdatePosition();
}

void LocationTester::UpdatePosition() {
    isLobby = !isLobby;
    // Activating also clears the lean, so each view starts straight.
    cameraLean->Activate(isLobby ? location->lobbyLeanSettings : location->summaryLeanSettings);
    if (isLobby) {
        parent->SetPosition(location->playerPosition);
        parent->SetRotation(Quat());
    } else {
        SetPositionAndRotation(*parent, *location->groundSummaryPosition.cameraPosition);
    }
    if (weapon) SetActive(weapon, isLobby);
    if (location->vegetationBatcher) location->vegetationBatcher->inSummary = !isLobby;
}

Routine FpsCounter::Count() {
    for (;;) {
        const uint64_t before = Engine::PictureCount();
        co_await RealSeconds(1);
        // The difference of the counts over one real second: 1200 and then 1260 give 60 FPS,
        // whatever the time scale.
        GetComponent<Text>()->SetText(fmt::format("{} FPS", Engine::PictureCount() - before));
    }
}

void LocationTesterHideMenu::Setup() {
    showButton->SetOnClick(this, [this] { Host().SetActive(true); });
    exitButton->SetOnClick(this, [this] { Host().SetActive(false); });

    const Callback<> rebuild(this, [] {
        // Batchers are looked up when a toggle happens, so those created after Setup are reached
        // as well.
        for (const auto& batcher : Scenes::FindAll<LocationBatcher>()) batcher->rebuildBatches = true;
    });
    for (const auto& marked : FindAllObjectsOfType<LocationDebugObject>()) {
        commands.push_back(std::make_unique<ToggleObjectDebugCommand>(&marked->Host(), rebuild));
    }
    for (const auto& effect : FindAllObjectsOfType<BlurCube>()) {
        commands.push_back(std::make_unique<ToggleComponentDebugCommand>(std::vector<Ref<Component>>{effect}));
    }
    for (const auto& command : commands) command->CreateDebugView(&scroll->Content()->Host());
}

}  // namespace vantel
