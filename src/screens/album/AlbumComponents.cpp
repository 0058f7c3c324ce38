/*
 * Registers the album's component classes with ComponentTypes, in two calls that differ only in
 * the classes they name. Besides the registered classes, the includes bring in full definitions of
 * classes that the album's headers merely forward-declare, such as Button, Animator and Tooltip.
 */
#include "screens/album/AlbumComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/album/AlbumBase.h"
#include "screens/album/AnimalOnBaseDisplayer.h"
#include "screens/album/AnimateAnimalWithBase.h"
#include "screens/album/CardsAlbumWindow.h"
#include "screens/album/LocationSelector.h"
#include "screens/album/LocationThumbnail.h"
#include "screens/album/UpgradeLureWindow.h"
#include "screens/album/UpgradeStatisticElement.h"
#include "screens/bars/NotificationElement.h"
#include "screens/lures/LureCard.h"
#include "screens/rankings/SizeRecordPanel.h"
#include "ui/lists/VirtualElementScrollSelection.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/GraphicSwaps.h"

namespace vantel {

void RegisterAlbumComponents() {
    ComponentTypes::Add<AlbumBase, AnimalOnBaseDisplayer, AnimateAnimalWithBase, LocationSelector, LocationThumbnail>();
    // SizeRecordPanel is registered with the album, where CardsAlbumWindow holds one, although its
    // header lies under screens/rankings.
    ComponentTypes::Add<CardsAlbumWindow, SizeRecordPanel, UpgradeLureWindow, UpgradeStatisticElement>();
}

}  // namespace vantel
