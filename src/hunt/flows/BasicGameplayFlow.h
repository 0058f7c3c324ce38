#pragma once

#include "hunt/flows/AGameplayFlow.h"

namespace vantel {

/// The hunt of one animal, which the player may swap for another before aiming.
class BasicGameplayFlow final : public AGameplayFlow {
public:
    void Begin(Ref<AGameHUD> hud, Ref<Animal> animal) override;
    void OnBeginHuntReply(const BeginHuntReply& reply) override;
    int GetCurrentAnimalIdx() const override;
    void OnWeaponZoomed() override;
    void DespawnCurrentAnimal() override { Release(currentBundleObject); }
    void End(bool isFailed) override;

    /// Asks the server for another prey, and turns to it.
    void GoToNextAnimal();
    /// Puts the queue's prey into the location at once; in a running hunt it becomes the hunted animal.
    void SpawnQueuedAnimal();

private:
    using OnSpawned = void (BasicGameplayFlow::*)(Ref<Animal>);

    int PreyIndexOf(Ref<Animal> /*animal*/) const override { return GetCurrentAnimalIdx(); }
    std::vector<Ref<Animal>> Animals() const override { return {HuntedAnimal()}; }

    Routine SpawnAnimal(OnSpawned onSpawned);
    Routine SpawnNextAnimal();
    void OnAnimalSpawned(Ref<Animal> animal);
    void OnNextAnimalSpawned(Ref<Animal> animal);
    void OnAnimalTargetted();
    void Adopt(Ref<Animal> animal);
    /// Stops the minigame and takes the view off the hunted animal.
    void LetAnimalGo();
    void ShowSonar() const;

    /// Fixed by the spawn, so that a push about the next hunt cannot change it.
    std::optional<int> preyIndex;
    int currentBundleObjectIdx = 0;
    Ref<AssetBundleSceneObject> currentBundleObject;
    /// Its animal stays in sight while the camera turns to the next.
    Ref<AssetBundleSceneObject> previousBundleObject;

    VANTEL_FIELDS(BasicGameplayFlow, AGameplayFlow);
};

}  // namespace vantel
