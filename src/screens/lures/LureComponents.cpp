/*
 * Adds the lure cards, the thumbnail and the album button to the engine's component registry in a
 * single call, with the includes bringing in the controls and displays that those components refer
 * to.
 */
#include "screens/lures/LureComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/lures/AlbumButtons.h"
#include "screens/lures/CarouselSingleCard.h"
#include "screens/lures/LureCard.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void RegisterLureComponents() {
    ComponentTypes::Add<LureCard, CarouselSingleCard, CardThumbnail, ShowCardsAlbumButton>();
}

}  // namespace vantel
