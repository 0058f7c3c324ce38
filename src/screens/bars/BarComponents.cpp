/*
 * Makes the component classes of the bars known to `ComponentTypes` in one call, and includes the
 * full types that their headers only declare ahead.
 */
#include "screens/bars/BarComponents.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/bars/NotificationElement.h"
#include "screens/bars/PlayerElement.h"
#include "screens/bars/ProfileProgressBar.h"
#include "screens/bars/TopBarProfile.h"
#include "screens/bars/TopBarShort.h"
#include "ui/layout/InjectPrefab.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/tooltips/Tooltip.h"

namespace vantel {

// A new bar component has to be added to this list to be registered here. `PlayerLevel` comes from
// the header of `PlayerElement`.
void RegisterBarComponents() {
    ComponentTypes::Add<TopBarProfile, TopBarShort, ProfileProgressBar, NotificationElement, PlayerElement,
                        PlayerLevel>();
}

}  // namespace vantel
