#pragma once

#include <memory>
#include <vector>

#include "core/Vantel.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace vantel {

class BlurCube;
class LocationBatcher;

/// How far the player may look around, in degrees.
struct LookAroundSettings {
    /// Degrees a pixel.
    float swipeSensitivity = 0;
    float maxLeanLeft = 0;
    float maxLeanRight = 0;
    float maxLeanUp = 0;
    float maxLeanDown = 0;

    VANTEL_RECORD(LookAroundSettings, swipeSensitivity, maxLeanLeft, maxLeanRight, maxLeanUp, maxLeanDown);
};

/// The root of a location's scene, and the description of the place.
class Location : public Component {
public:
    struct SummaryPosition {
        Ref<SceneObject> animalPosition;
        Ref<SceneObject> cameraPosition;

        VANTEL_RECORD(SummaryPosition, animalPosition, cameraPosition);
    };

    /// The location that `component` is part of; else any that is loaded, or none.
    static Ref<Location> Around(const Component& component);

    /// Switches the fog on and sets the ambient light.
    void ApplyLighting() const;

    /// Where the hunter's eyes are.
    Vec3 playerPosition{0};
    Ref<LocationBatcher> vegetationBatcher;
    Ref<BlurCube> blurCube;
    Ref<MeshRenderer> waterRenderer;
    SummaryPosition groundSummaryPosition;
    Ref<SceneObject> pathsContainer;
    Ref<Camera> locationCamera;
    float lobbyFov = 60;
    float failScreenFov = 60;
    float summaryFov = 60;
    LookAroundSettings lobbyLeanSettings;
    LookAroundSettings summaryLeanSettings;
    Vec2 lensShift{0};
    /// The reflection's camera stands this far above the mirror image in height 0: twice the water's level.
    float waterPlaneOffset = 0;
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor;
    Color ambientEquatorColor;
    Color ambientGroundColor;
    bool fogEnabled = true;
    std::vector<std::shared_ptr<Material>> vegetationMaterials;
    /// The textures that the anisotropy setting applies to.
    std::vector<std::shared_ptr<Texture>> anisoTextures;

private:
    void OnCreate() override;

    VANTEL_FIELDS(Location, Component, playerPosition, vegetationBatcher, blurCube, waterRenderer,
                  groundSummaryPosition, pathsContainer, locationCamera, lobbyFov, failScreenFov, summaryFov,
                  lobbyLeanSettings, summaryLeanSettings, lensShift, waterPlaneOffset, ambientMode, ambientSkyColor,
                  ambientEquatorColor, ambientGroundColor, fogEnabled, vegetationMaterials, anisoTextures);
};

}  // namespace vantel
