/*
 * Gives two components one way into the album, a shared helper that pushes the window and sets it
 * up. The thumbnail also redraws its icon and name whenever its model changes.
 */
#include "screens/lures/AlbumButtons.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/player/BackpackModel.h"
#include "meta/world/AnimalModel.h"
#include "screens/album/CardsAlbumWindow.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

void OpenAlbum() {
    Manager::m.windowManager->Push<CardsAlbumWindow>()->Setup();
}

}  // namespace

void CardThumbnail::OnStart() {
    button->SetOnClick(this, [] { OpenAlbum(); });
}

void CardThumbnail::OnModelChanged() {
    // A model that is missing or not equipped gives way to the backpack's current lure.
    const auto& shown = model && model->Equipped() ? model : meta::Backpack().CurrentLure();
    icon->SetEntry(shown->Animal()->IconSmall());
    nameText->SetText(shown->Animal()->Name());
}

void ShowCardsAlbumButton::OnCreate() {
    GetComponent<Button>()->SetOnClick(this, [] { OpenAlbum(); });
}

}  // namespace vantel
