#pragma once

#include "engine/base/OrderedMap.h"
#include "hunt/flows/AGameplayFlow.h"

namespace vantel {

class AnimalModel;

/// The hunt among all the preys of the queue at once; the minigame says which of them was shot.
class MultiAnimalGameplayFlow final : public AGameplayFlow {
public:
    void Begin(Ref<AGameHUD> hud, Ref<Animal> animal) override;
    void OnBeginHuntReply(const BeginHuntReply& reply) override;
    /// 0 after a miss.
    int GetCurrentAnimalIdx() const override { return PreyIndexOf(HuntedAnimal()); }
    void OnWeaponZoomed() override;
    void DespawnCurrentAnimal() override;

    /// Null until the server has told of that animal.
    const PreysInfo* GetSonarData(Ref<Animal> animal) const { return FindPreyInfo(PreyIndexOf(animal)); }

private:
    int PreyIndexOf(Ref<Animal> animal) const override;
    std::vector<Ref<Animal>> Animals() const override;
    void OnShotFired() override;

    Routine SpawnAnimals();
    void Spawn(std::shared_ptr<AnimalModel> model, int index);
    void OnAllAnimalsSpawned();
    /// False when not one of them found a place.
    bool PlaceAnimals();
    void TurnToNearestAnimal();
    void CheckReply() const;
    Routine ReduceLensShift();

    /// The longest wait before each animal after the first, in real seconds.
    float maxSpawnDelay = 1;

    /// In the order of their arrival, each with its index in the queue, which is also that of its slot.
    OrderedMap<Ref<Animal>, int> spawnedAnimals;
    int preyCount = 0;

    VANTEL_FIELDS(MultiAnimalGameplayFlow, AGameplayFlow, maxSpawnDelay);
};

}  // namespace vantel
