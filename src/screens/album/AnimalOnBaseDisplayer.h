#pragma once

#include <memory>
#include <vector>

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "engine/assets/Addressables.h"
#include "engine/canvas/controls/PointerEvent.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class RawImage;
}  // namespace engine

namespace vantel {

class AlbumBase;
class Animal;
class AnimalModel;

/// An image that shows an animal in 3D on its location's base, and turns it under the finger. Of all displayers, only
/// the one that was last given an animal holds a base. Its template is Gui/Elements/AnimalOnBase.
class AnimalOnBaseDisplayer : public Component, public DragHandler {
public:
    const std::shared_ptr<vantel::AnimalModel>& AnimalModel() const { return animalModel; }
    void SetAnimalModel(std::shared_ptr<vantel::AnimalModel> animal);
    /// Empty until base and animal have loaded.
    Ref<Animal> CurrentAnimal() const;

    /// A frozen displayer keeps its last picture.
    bool IsFrozen() const { return isFrozen; }
    void SetFrozen(bool value);

    /// Waits for the loads under way. `onUnloaded` runs even if the displayer is destroyed meanwhile.
    void UnloadBase(Callback<> onUnloaded);

    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;

private:
    struct BaseLoad {
        AssetBundleEntry entry;
        AssetHandle handle;
    };

    static Routine Unload(Ref<AnimalOnBaseDisplayer> displayer, Callback<> onUnloaded);

    void OnCreate() override;
    void OnEnable() override { SwitchStage(); }
    void OnDisable() override { SwitchStage(); }
    void OnDestroy() override;

    /// Does nothing once another displayer has taken over.
    void Refresh();
    void LoadBase();
    void OnBaseLoaded(const AssetBundleEntry& entry, const AssetHandle& handle);
    /// The handle completes when the scene is gone.
    AssetHandle DropBase();
    void SwitchStage() const;
    void Turn(const PointerEvent& event) const;

    /// Unless the template names one, that of this object.
    Ref<RawImage> animalImage;
    /// Never shows the locked look.
    bool alwaysUnlock = false;
    std::shared_ptr<Material> lockedAnimalMaterial;

    AssetBundleEntry currentBaseEntry;
    AssetHandle currentBaseHandle;
    Ref<AlbumBase> currentBase;
    std::vector<BaseLoad> loadingBases;
    std::shared_ptr<Material> originalAnimalMaterial;
    std::shared_ptr<vantel::AnimalModel> animalModel;
    bool isFrozen = false;

    VANTEL_FIELDS(AnimalOnBaseDisplayer, Component, animalImage, alwaysUnlock, lockedAnimalMaterial);
};

}  // namespace vantel
