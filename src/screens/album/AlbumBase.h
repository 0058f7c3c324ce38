#pragma once

#include <memory>

#include "core/Vantel.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace vantel {

class Animal;
class AssetBundleEntry;
class AssetBundleSceneObject;

/// The stage at the root of a location's base scene: an animal on a piece of land, and a camera that circles it.
/// The camera draws while this component is enabled.
class AlbumBase : public Component {
public:
    /// The one texture that all stages draw into, made anew if it has another size.
    std::shared_ptr<RenderTexture> GetTexture(int width, int height);
    void Rotate(Vec3 around, float degrees) const;
    /// Replaces the animal, unless it is this one already.
    void ShowAnimal(const AssetBundleEntry& entry);
    /// Empty until one has loaded.
    Ref<Animal> CurrentAnimal() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimalLoaded();

    Ref<Camera> camera;
    Ref<AssetBundleSceneObject> bundleObject;
    Ref<SceneObject> pivot;
    bool invertRotation = false;

    VANTEL_FIELDS(AlbumBase, Component, camera, bundleObject, pivot, invertRotation);
};

}  // namespace vantel
