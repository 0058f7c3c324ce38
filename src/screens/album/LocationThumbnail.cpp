/*
 * Fills an album tile from a location, and can do so again for another one. `Setup` sets the flags
 * first, because the level text at its end depends on both. Parts that a template may leave out
 * are checked before use; the picture and the name must be there.
 */
#include "screens/album/LocationThumbnail.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/canvas/controls/Button.h"
#include "meta/world/LocationModel.h"
#include "screens/bars/NotificationElement.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

constexpr auto comingSoonLingroveId = "cards_album_coming_soon";

}  // namespace

void LocationThumbnail::Setup(const std::shared_ptr<LocationModel>& location) {
    SetComingSoon(location->IsComingSoon());
    SetLocked(!location->IsUnlocked());
    if (notification) notification->Setup(location->fusionCards);
    SetLocationName(location->TranslationId());
    locationImage->SetEntry(location->Thumbnail());
    SetSelected(false);

    // An unlocked tile leaves the level text as it was.
    if (!locked || !requiredLevel) return;
    // Read once, before the coming-soon text can take its place; on a later `Setup` the text might
    // already hold the other id.
    if (!requiredLevelId) requiredLevelId = requiredLevel->Id();
    if (comingSoon) {
        requiredLevel->SetText(comingSoonLingroveId);
    } else {
        requiredLevel->SetText(*requiredLevelId, location->UnlockLevel());
    }
}

void LocationThumbnail::SetSelected(bool value) const {
    if (selectionFrame) selectionFrame->SetActive(value);
}

void LocationThumbnail::SetLocked(bool value) {
    ShowLock(value);
    locked = value;
}

void LocationThumbnail::SetComingSoon(bool value) {
    if (value) ShowLock(true);
    if (button) button->SetInteractable(!value);
    comingSoon = value;
}

void LocationThumbnail::SetLocationName(std::string textId) const {
    locationName->SetId(std::move(textId));
}

void LocationThumbnail::ShowLock(bool shown) const {
    if (lockObject) lockObject->SetActive(shown);
}

}  // namespace vantel
