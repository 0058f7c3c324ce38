/*
 * Shows tutorial arrows and remembers each one with a stored flag for its location. The check runs
 * on start and, if updateOnLvlUp is set, again through the popup queue when the level changes.
 * Disabling hides the arrows but keeps the flags.
 */
#include "screens/main/FtueArrowContainer.h"

#include "engine/system/Preferences.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/player/PlayerPublicInfoModel.h"
#include "screens/bars/PlayerRow.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void FtueArrowContainer::OnStart() {
    // Leaving here keeps the arrow's single showing from being spent while the main window is not
    // up.
    if (IsLoneOfferArrowOutOfSight()) return;
    if (updateOnLvlUp) playerRow::Profile().level.onStateChanged.Add(this, &FtueArrowContainer::QueueArrows);
    ShowArrows();
}

bool FtueArrowContainer::IsLoneOfferArrowOutOfSight() const {
    if (arrows.size() != 1 || !arrows.contains(Location::MAIN_OFFER)) return false;
    const Ref<Window> main = Manager::m.windowManager->GetWindow(WindowKind::Main);
    return !main || !main->IsActiveAndEnabled();
}

void FtueArrowContainer::OnDisable() {
    for (const auto& [location, arrow] : arrows) {
        if (arrow) arrow->SetActive(false);
    }
}

void FtueArrowContainer::QueueArrows() {
    meta::QueuePopup(meta::Popup::BASE, {this, &FtueArrowContainer::ShowArrows});
}

void FtueArrowContainer::ShowArrows() {
    const auto& levels = meta::Content().settings.ftueArrowLocationsToLevel;
    for (const auto& [location, arrow] : arrows) {
        const std::string key = fmt::format("arrow.shown.{}", EnumName(location));
        const int* level = levels.Find(location);
        // With 5 in the content, a player already at 6 does not get the arrow. A location that the
        // content does not list is never due.
        const bool isDue = level && *level == playerRow::Profile().level.Value() && Preferences::GetInt(key) == 0;
        arrow->SetActive(isDue);
        if (isDue) Preferences::SetInt(key, 1);
    }
}

}  // namespace vantel
