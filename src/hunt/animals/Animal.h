#pragma once

#include <memory>
#include <string>

#include "hunt/animals/AnimalAggression.h"
#include "hunt/animals/AnimalStateSwitcher.h"

namespace vantel {

class AnimalColliderHelper;
class AnimalModel;
class AnimalPathFollow;

/// How an animal stands on its base in the album.
struct AnimalAlbumDisplaySettings {
    Vec3 position{0};
    Vec3 rotation{0};
    float scale = 1;
    float reviewScale = 1.5f;

    VANTEL_RECORD(AnimalAlbumDisplaySettings, position, rotation, scale, reviewScale);
};

/// The root of every animal's template: its organs, feet and gaits, and what the hunt can tell it.
class Animal : public Component {
public:
    static LayerMask GroundLayerMask();

    const std::shared_ptr<vantel::AnimalModel>& AnimalModel() const { return animalModel; }
    void SetAnimalModel(std::shared_ptr<vantel::AnimalModel> value) { animalModel = std::move(value); }
    /// The model's id, or the object's name while there is no model.
    std::string Id() const;
    /// Added at first use.
    Ref<AnimalColliderHelper> ColliderHelper();
    /// The latest frame's travel along its path.
    Vec3 LastVelocity() const;

    void OnMinigameActivation();
    /// When the player skipped the bullet's flight, it neither bleeds nor falls.
    void OnHitAnimal(bool isSkipped);
    /// It leaves its path, and from now on keeps to the ground wherever its animation takes it.
    void StartDetectedBehaviour();
    void ForceStop();
    void OnSummaryWindow();
    void DespawnWhenOutsideCameraFrustum();

    /// Forgets the ground that the legs were fitted to; for after a jump to another place.
    void ResetIK();
    void DisableLightProbes();

    // For authoring.

    /// Takes the present placement as the one for the album.
    void SetCurrentPosition();
    /// Moves the front legs' solvers one bone down, for models whose hooves have a joint more.
    void FixArtiodactyla();

    Ref<Animator> animator;
    Ref<SceneObject> lungs;
    Ref<SceneObject> head;
    Ref<SceneObject> pelvis;
    EOptionalAnimalStates optionalStatesAvailable{};
    EAnimalSize size = EAnimalSize::MEDIUM;
    AnimalAggression aggression;
    Ref<SceneObject> flBone;
    Ref<SceneObject> frBone;
    Ref<SceneObject> blBone;
    Ref<SceneObject> brBone;
    /// The idle variant, counted from 1, out of which it dies in a special way.
    int specialDeathIdleId = 0;
    float animalDeathAnimationFrontMaxAngle = 30;
    float animalDeathAnimationBackMaxAngle = 30;
    AnimalAlbumDisplaySettings albumSettings;

    Ref<AnimalStateSwitcher> stateSwitcher;
    /// Gone once it is hit or flees.
    Ref<AnimalPathFollow> pathFollow;

    Event<> onAnimalDie;
    Event<> onMinigameStarted;
    Event<> onMinigameFailed;

private:
    /// Before its companions.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    Routine KeepToGround();

    std::shared_ptr<vantel::AnimalModel> animalModel;

    VANTEL_FIELDS(Animal, Component, animator, lungs, head, pelvis, optionalStatesAvailable, size, aggression, flBone,
                  frBone, blBone, brBone, specialDeathIdleId, animalDeathAnimationFrontMaxAngle,
                  animalDeathAnimationBackMaxAngle, albumSettings);
};

}  // namespace vantel
