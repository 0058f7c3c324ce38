/*
 * Brings one prey at a time into the hunt: it waits for the queue, takes a prey from it, loads
 * that into the next bundle slot and turns the rig to it. The spawn's callback starts the turn,
 * the end of the turn starts the following, and the zoom starts the minigame. The prey's index is
 * unset until a spawn settles it, and the sonar needs both that index and the server's reply, so
 * each of the two tries to show it.
 */
#include "hunt/flows/BasicGameplayFlow.h"

#include "hunt/animals/Animal.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/minigames/AMinigame.h"
#include "hunt/paths/AnimalSpawner.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/Weapon.h"
#include "meta/equipment/EquipmentManager.h"

namespace vantel {
namespace {

const ManagerReferences& m = Manager::m;

PlayerPositioner& Rig() {
    return *m.cameraManager->playerPositioner;
}

}  // namespace

void BasicGameplayFlow::Begin(Ref<AGameHUD> hud, Ref<Animal> animal) {
    AGameplayFlow::Begin(hud, animal);
    if (animal) {
        // The intro's animal counts as prey 0 and takes no slot.
        preyIndex = 0;
        OnAnimalSpawned(animal);
    } else {
        preyIndex.reset();
        StartRoutine(SpawnAnimal(&BasicGameplayFlow::OnAnimalSpawned));
    }
}

int BasicGameplayFlow::GetCurrentAnimalIdx() const {
    const int instaKillId = m.huntingManager->InstaKillId();
    // A settled index wins over the instant kill. While it is unset, an instant kill of 2 gives 2,
    // and no instant kill gives 0.
    return preyIndex.value_or(instaKillId == HuntingManager::noInstaKill ? 0 : instaKillId);
}

void BasicGameplayFlow::OnBeginHuntReply(const BeginHuntReply& reply) {
    AGameplayFlow::OnBeginHuntReply(reply);
    ShowSonar();
}

void BasicGameplayFlow::ShowSonar() const {
    // Until the spawn the prey's index is not certain.
    if (!huntInfo || !preyIndex) return;
    const PreysInfo* prey = FindPreyInfo(*preyIndex);
    // The sonar is still set then, with the default points of an empty message.
    if (!prey) Log::Error("The server says nothing of prey {}", *preyIndex);
    const PreysInfo& shown = prey ? *prey : PreysInfo::default_instance();
    gameHUD->SetSonar(shown.min_points(), shown.max_points());
}

Routine BasicGameplayFlow::SpawnAnimal(OnSpawned onSpawned) {
    co_await WaitForPreys();
    const HuntingManager::Preys preys = m.huntingManager->PopNextAnimals();
    // The server spends them whatever comes of the hunt. It is done before anything can fail and put back the queue,
    // which a buff's end clears.
    if (IsDuringGameplay()) SpendBuffs();
    if (preys.empty()) {
        Log::Error("There is no prey to hunt");
        Abort();
        co_return;
    }
    int index = GetCurrentAnimalIdx();
    // With three preys, an index of 3 is logged and the first prey is taken instead.
    if (index < 0 || index >= std::ssize(preys)) {
        Log::Error("The instant kill names prey {} of {}", index, preys.size());
        index = 0;
    }
    preyIndex = index;
    ShowSonar();

    const auto& slots = m.huntingManager->animalBundleObjects;
    previousBundleObject = currentBundleObject;
    // The slots take turns: with two of them the index goes 0, 1, 0. There must be at least one,
    // as their number is the divisor.
    currentBundleObjectIdx = (currentBundleObjectIdx + 1) % static_cast<int>(slots.size());
    currentBundleObject = slots[currentBundleObjectIdx];
    // A slot that still showed the same species would hand the old animal back.
    Release(currentBundleObject);
    animalSpawner->ClearUsedPaths();
    animalSpawner->SpawnAnimal(preys[index], currentBundleObject, true, {this, onSpawned}, {this, [this] { Abort(); }});
}

void BasicGameplayFlow::Adopt(Ref<Animal> animal) {
    SetHuntedAnimal(animal);
    // LetAnimalGo or End removes this listener again.
    AMinigame::onMinigameActivation.Add(animal, &Animal::OnMinigameActivation);
}

void BasicGameplayFlow::OnAnimalSpawned(Ref<Animal> animal) {
    Adopt(animal);
    OffsetAim();
    Rig().TransitionToAnimal(animal->lungs, {this, [this] { StartAiming(); }},
                             {this, &BasicGameplayFlow::OnAnimalTargetted});
}

void BasicGameplayFlow::OnNextAnimalSpawned(Ref<Animal> animal) {
    // Outside a hunt the animal just stands in the location, and the camera is left alone.
    if (!IsDuringGameplay()) return;
    Adopt(animal);
    // A weapon that stayed at the eye raises no zoom of its own.
    const auto aim = [this] { settings->hideWeaponOnTransition ? StartAiming() : OnWeaponZoomed(); };
    Rig().TransitionToNextAnimal(animal->lungs, {this, aim}, {this, &BasicGameplayFlow::OnAnimalTargetted});
    OffsetAim();
}

void BasicGameplayFlow::OnAnimalTargetted() {
    // A turn also reports its end when it is cut short.
    if (HuntedAnimal() && Rig().IsEnabled()) Rig().FollowPoint(HuntedAnimal()->lungs);
}

void BasicGameplayFlow::OnWeaponZoomed() {
    gameHUD->ShowStartHuntUI(HuntedAnimal()->AnimalModel().get());
    EnterScope();
    m.huntingManager->Minigame()->StartMinigame(gameHUD, HuntedAnimal());
    // The last animal is released only now that the scope is up. With a single slot both
    // references are the same, and releasing it would remove the animal being hunted.
    if (previousBundleObject != currentBundleObject) Release(previousBundleObject);
}

void BasicGameplayFlow::LetAnimalGo() {
    m.huntingManager->Minigame()->SetEnabled(false);
    if (settings->hideWeaponOnTransition) {
        m.equipmentManager->Weapon()->StopAiming();
        m.cameraManager->SetWeaponVisibility(true);
    }
    if (HuntedAnimal()) AMinigame::onMinigameActivation.RemoveAll(HuntedAnimal());
    // Cleared before the rig stops: a turn cut short calls OnAnimalTargetted, which would
    // otherwise start following the old animal again.
    SetHuntedAnimal({});
    Rig().StopCurrentBehaviour();
    m.equipmentManager->Scope()->SetEnabled(true);
}

void BasicGameplayFlow::GoToNextAnimal() {
    m.huntingManager->RequestHunt(true);
    m.huntingManager->lockPreyRefresh = true;
    // The old reply and index must go, or the sonar would show the last prey's points for the new
    // one.
    huntInfo.reset();
    preyIndex.reset();
    LetAnimalGo();
    StartRoutine(SpawnNextAnimal());
}

Routine BasicGameplayFlow::SpawnNextAnimal() {
    co_await Seconds(settings->nextAnimalSpawnDelay);
    // The lock is lifted before the wait for the queue, which the next prey has yet to reach.
    m.huntingManager->lockPreyRefresh = false;
    co_await SpawnAnimal(&BasicGameplayFlow::OnNextAnimalSpawned);
}

void BasicGameplayFlow::SpawnQueuedAnimal() {
    if (IsDuringGameplay()) LetAnimalGo();
    // Set beforehand, so that the spawn takes the queue's first prey and does not ask for the
    // instant kill.
    preyIndex = 0;
    StartRoutine(SpawnAnimal(&BasicGameplayFlow::OnNextAnimalSpawned));
}

void BasicGameplayFlow::End(bool isFailed) {
    AGameplayFlow::End(isFailed);
    // The base has already released the current slot through DespawnCurrentAnimal, which leaves
    // the previous one.
    Release(previousBundleObject);
    // The base stops the routines, so a SpawnNextAnimal still in its delay never lifts the lock
    // itself.
    m.huntingManager->lockPreyRefresh = false;
    m.huntingManager->TryRestoreBindingId();
}

}  // namespace vantel
