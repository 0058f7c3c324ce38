#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Vantel.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace vantel {

class Animal;

/// Shows blood where the shot met the animal, if the player's settings allow it.
class AnimalBlood : public Component {
public:
    void Bleed();

    VANTEL_FIELDS(AnimalBlood, Component);
};

/// Hides a splatter when the state that shows it ends.
class OnBloodSplatterEnd : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    VANTEL_RECORD(OnBloodSplatterEnd);
};

/// Raises a puff of dust at a foot when the animation says that it touches down.
class AnimalDustKick : public Component {
    void FL_Dust();
    void FR_Dust();
    void BL_Dust();
    void BR_Dust();
    void Kick(Ref<SceneObject> Animal::*foot);

    Ref<SceneObject> dustPrefab;
    /// In seconds.
    float dustTTL = 2;

    VANTEL_FIELDS(AnimalDustKick, Component, dustPrefab, dustTTL);
    VANTEL_METHODS(AnimalDustKick, FL_Dust, FR_Dust, BL_Dust, BR_Dust);
};

/// Tells the coat's shader how large the animal is drawn.
class AnimalFurScaler : public Component {
    void OnCreate() override;
    void OnFrame() override;

    std::shared_ptr<Material> mat;

    VANTEL_FIELDS(AnimalFurScaler, Component);
};

/// Stamps the feet in turn, one every third frame, for the camera that draws tracks into the snow.
class AnimalSnowTrackSpawner : public Component {
    void OnStart() override;
    void OnLateFrame() override;

    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
    Vec3 scale{0.5f};
    float maxOffset = 0.3f;

    std::array<Ref<SceneObject>, 4> feet;
    uint32_t counter = 0;
    /// Not every frame ends in a picture; these wait for one that does.
    std::vector<Mat4> undrawn;

    VANTEL_FIELDS(AnimalSnowTrackSpawner, Component, material, mesh, scale, maxOffset);
};

}  // namespace vantel
