#pragma once

#include "meta/world/LureModel.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace vantel {

class AssetBundleImage;
class Localizer;

/// A small button with the equipped lure's icon and name, which opens the album.
class CardThumbnail : public UpdatableElement<LureModel> {
    void OnStart() override;
    void OnModelChanged() override;

    Ref<Button> button;
    Ref<AssetBundleImage> icon;
    Ref<Localizer> nameText;
    Ref<Image> frame;

    VANTEL_FIELDS(CardThumbnail, UpdatableElement<LureModel>, button, icon, nameText, frame);
};

/// Makes the button on its object open the album.
class ShowCardsAlbumButton : public Component {
    void OnCreate() override;

    VANTEL_FIELDS(ShowCardsAlbumButton, Component);
};

}  // namespace vantel
