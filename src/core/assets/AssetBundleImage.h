#pragma once

#include "core/assets/AssetBundleObject.h"
#include "engine/canvas/Image.h"

namespace vantel {

/// A slot for a sprite, shown by the image on the same object.
class AssetBundleImage : public AssetBundleObject {
public:
    Ref<engine::Image> Image() const { return GetComponent<engine::Image>(); }
    std::shared_ptr<Sprite> Object() const { return Image()->GetSprite(); }

    /// Takes the sprite away, unless `entry` is the one that is shown.
    void ClearIfChanged(const AssetBundleEntry& entry);
    void SetDefaultSprite(std::shared_ptr<Sprite> sprite) { defaultSprite = std::move(sprite); }

private:
    AssetHandle Load(const AssetBundleEntry& entry) override;
    void Setup(const AssetHandle& loaded) override;
    void Show(std::shared_ptr<Sprite> sprite, bool isLoaded);

    /// Shown only once the sprite is there.
    Ref<SceneObject> objectToHide;
    /// These two are shown while it loads.
    Ref<SceneObject> loadingObject;
    std::shared_ptr<Sprite> defaultSprite;

    VANTEL_FIELDS(AssetBundleImage, AssetBundleObject, objectToHide, loadingObject, defaultSprite);
};

}  // namespace vantel
