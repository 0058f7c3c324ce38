/*
 * Registers the level-up, location and rating windows, and the star of the rating window, with the
 * engine; the includes supply full definitions for the types these components use.
 */
#include "screens/progress/ProgressComponents.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/album/LocationThumbnail.h"
#include "screens/progress/ProgressWindows.h"
#include "screens/progress/RateUsWindow.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/Displays.h"

namespace vantel {

void RegisterProgressComponents() {
    ComponentTypes::Add<LevelUpWindow, LocationUnlockedWindow, RateUsWindow, RateUsStar>();
}

}  // namespace vantel
