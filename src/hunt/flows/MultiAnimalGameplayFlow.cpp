/*
 * Runs a hunt in which every queued prey that has a slot is in the scene at once. Begin starts
 * SpawnAnimals, which pops the queue and brings the animals in at scattered moments; the last
 * arrival triggers OnAllAnimalsSpawned, which leads to aiming. Zooming the weapon then starts the
 * minigame with all of them. An animal keeps its index in the queue throughout, because the slots,
 * the server's figures and the chosen prey all go by that index and not by the order of arrival.
 */
#include "hunt/flows/MultiAnimalGameplayFlow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/render/Camera.h"
#include "hunt/animals/Animal.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/hud/GameHUDCommon.h"
#include "hunt/minigames/AMinigame.h"
#include "hunt/paths/AnimalPathFollow.h"
#include "hunt/paths/AnimalSpawner.h"
#include "meta/Common.h"
#include "meta/equipment/BuffManager.h"

namespace vantel {
namespace {

constexpr float lensShiftSeconds = 0.7f;

const ManagerReferences& m = Manager::m;

bool PlacesAnimalsTogether() {
    return meta::Content().minigame.improvedMultiAnimalGameplay;
}

}  // namespace

void MultiAnimalGameplayFlow::Begin(Ref<AGameHUD> hud, Ref<Animal> animal) {
    AGameplayFlow::Begin(hud, animal);
    hud->common->HideNextAnimalButton();
    if (BuffManager::GetBuff(Buff::SONAR)->Equipped()) {
        hud->common->ShowSonarCTA();
    } else {
        hud->common->HideSonar();
    }
    // Until the queue is popped the count is 0, so a reply that comes first passes CheckReply.
    // SpawnAnimals checks again once it knows the count, and so the order of the two does not
    // matter.
    preyCount = 0;
    StartRoutine(SpawnAnimals());
}

void MultiAnimalGameplayFlow::OnBeginHuntReply(const BeginHuntReply& reply) {
    AGameplayFlow::OnBeginHuntReply(reply);
    CheckReply();
}

void MultiAnimalGameplayFlow::CheckReply() const {
    // The size of the reply is also the first index it lacks: with 2 preys told of and 3 in the
    // scene, the log names prey 2.
    if (huntInfo && huntInfo->preys_size() < preyCount)
        Log::Error("The server says nothing of prey {}", huntInfo->preys_size());
}

int MultiAnimalGameplayFlow::PreyIndexOf(Ref<Animal> animal) const {
    const int* index = spawnedAnimals.Find(animal);
    // An unknown or null animal gives 0, which is also the index of the first prey, so the result
    // alone does not tell whether the animal was found.
    return index ? *index : 0;
}

std::vector<Ref<Animal>> MultiAnimalGameplayFlow::Animals() const {
    std::vector<Ref<Animal>> animals;
    for (const auto& [animal, index] : spawnedAnimals) {
        if (animal) animals.push_back(animal);
    }
    return animals;
}

Routine MultiAnimalGameplayFlow::SpawnAnimals() {
    co_await WaitForPreys();
    const HuntingManager::Preys preys = m.huntingManager->PopNextAnimals();
    SpendBuffs();
    if (preys.empty()) {
        Log::Error("There is no prey to hunt");
        Abort();
        co_return;
    }
    // Preys beyond the slots are left out: 4 preys and 3 slots give 3. The count must stand before
    // the first Spawn, since arrivals are compared with it.
    preyCount = static_cast<int>(std::min(preys.size(), m.huntingManager->animalBundleObjects.size()));
    CheckReply();
    spawnedAnimals.clear();
    animalSpawner->ClearUsedPaths();
    for (int index = 1; index < preyCount; ++index) {
        const auto spawn = [this, model = preys[index], index] { Spawn(model, index); };
        DelayedAction(*this, {this, spawn}, Random::Shared().Value() * maxSpawnDelay, true);
    }
    Spawn(preys.front(), 0);
}

void MultiAnimalGameplayFlow::Spawn(std::shared_ptr<AnimalModel> model, int index) {
    const auto enter = [this, index](Ref<Animal> animal) {
        spawnedAnimals.TryAdd(animal, index);
        // The last arrival, whichever index it has, sets the hunt going. A single animal that
        // fails to spawn ends the hunt, as this count would never be reached.
        if (std::ssize(spawnedAnimals) == preyCount) OnAllAnimalsSpawned();
    };
    animalSpawner->SpawnAnimal(std::move(model), m.huntingManager->animalBundleObjects.at(index),
                               !PlacesAnimalsTogether(), {this, enter}, {this, [this] { Abort(); }});
}

void MultiAnimalGameplayFlow::OnAllAnimalsSpawned() {
    if (!PlacesAnimalsTogether()) {
        StartAiming();
    } else if (PlaceAnimals()) {
        TurnToNearestAnimal();
    } else {
        return Abort();
    }
    // The list is read anew here, so animals that PlaceAnimals removed are not activated.
    for (const Ref<Animal>& animal : Animals()) animal->OnMinigameActivation();
}

bool MultiAnimalGameplayFlow::PlaceAnimals() {
    const std::vector<Ref<Animal>> animals = Animals();
    const int placed = animalSpawner->SetAnimalsOnPaths(animals);
    for (const Ref<Animal>& surplus : std::span(animals).subspan(placed)) {
        // The slot is looked up before the erase; afterwards PreyIndexOf would give 0 and the
        // first prey's slot would be released. With 4 animals and 3 placed, only the last of the
        // list goes, and the others keep their indices.
        Release(m.huntingManager->animalBundleObjects.at(PreyIndexOf(surplus)));
        spawnedAnimals.erase(surplus);
    }
    return placed > 0;
}

void MultiAnimalGameplayFlow::TurnToNearestAnimal() {
    const SceneObject& camera = m.cameraManager->CurrentMinigameCamera()->Host();
    // Nearest means the smallest angle from the view direction, not the shortest distance: an
    // animal 5 degrees aside and far off wins over a close one at 20 degrees. The list must not be
    // empty, which holds because PlaceAnimals has placed at least one.
    const Ref<Animal> nearest = std::ranges::min(Animals(), {}, [&](const Ref<Animal>& animal) {
        return Angle(camera.Forward(), animal->Host().Position() - camera.Position());
    });
    const Ref<PlayerPositioner> rig = m.cameraManager->playerPositioner;
    OffsetAim();
    rig->TransitionToAnimal(nearest->lungs, {this, [this] { StartAiming(); }},
                            {rig, &PlayerPositioner::StopCurrentBehaviour});
}

void MultiAnimalGameplayFlow::OnWeaponZoomed() {
    gameHUD->ShowStartHuntUI(nullptr);
    EnterScope();
    m.huntingManager->Minigame()->StartMinigame(gameHUD, Animals());
    StartRoutine(ReduceLensShift());
}

Routine MultiAnimalGameplayFlow::ReduceLensShift() {
    const Ref<Camera> camera = m.cameraManager->CurrentMinigameCamera();
    const Vec2 start = camera->lensShift;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums the frames' times, it counts no steps
    for (float elapsed = 0; elapsed <= lensShiftSeconds; elapsed += Time::Delta()) {
        camera->lensShift = Lerp(start, Vec2(0), elapsed / lensShiftSeconds);
        co_await NextFrame{};
    }
    // The last frame of the loop usually falls short of the full time, and without this line a
    // small shift would remain.
    camera->lensShift = Vec2(0);
}

void MultiAnimalGameplayFlow::OnShotFired() {
    std::vector<Ref<Animal>> others = Animals();
    // After a miss the hunted animal is none of these, so nothing is erased and all of them flee.
    std::erase(others, HuntedAnimal());
    for (const Ref<Animal>& animal : others) animal->stateSwitcher->Detected();
    for (const Ref<Animal>& animal : others) animal->stateSwitcher->SetState(EAnimalState::RUN, false);
    for (const Ref<Animal>& animal : others) {
        if (animal->pathFollow) animal->pathFollow->DestroyComponent();
    }
    for (const Ref<Animal>& animal : others) animal->StartDetectedBehaviour();
}

void MultiAnimalGameplayFlow::DespawnCurrentAnimal() {
    // All slots are released, not just that of the shot animal. The map keeps its entries until
    // the next SpawnAnimals, and Animals() skips those whose animal is gone.
    std::ranges::for_each(m.huntingManager->animalBundleObjects, Release);
}

}  // namespace vantel
