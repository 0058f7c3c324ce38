/*
 * Shows a default sprite and a loading object while a sprite loads, then swaps in the result. Load
 * and Setup both go through Show, which sets the image and the two helper objects together.
 */
#include "core/assets/AssetBundleImage.h"

namespace vantel {

void AssetBundleImage::ClearIfChanged(const AssetBundleEntry& entry) {
    if (entry.IsSameAs(Entry())) return;
    SetEntry({});
    Image()->SetSprite(nullptr);
}

AssetHandle AssetBundleImage::Load(const AssetBundleEntry& entry) {
    Show(defaultSprite, false);
    return Addressables::Load<Sprite>(entry.assetName);
}

void AssetBundleImage::Setup(const AssetHandle& loaded) {
    Show(loaded.Result<Sprite>(), true);
}

void AssetBundleImage::Show(std::shared_ptr<Sprite> sprite, bool isLoaded) {
    if (const auto image = Image()) {
        // Without a sprite the image is switched off and keeps its old sprite, so a missing
        // default does not leave a blank shape on screen.
        image->SetEnabled(sprite != nullptr);
        if (sprite) image->SetSprite(std::move(sprite));
    }
    if (objectToHide) objectToHide->SetActive(isLoaded);
    if (loadingObject) loadingObject->SetActive(!isLoaded);
}

}  // namespace vantel
