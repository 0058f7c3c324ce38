/*
 * Registers the shop's component classes with ComponentTypes: the window with its tab, popup and
 * cards, then the slots, the previews and the parts of the booster preview. It passes the classes
 * as template arguments and creates no instances.
 */
#include "screens/shop/ShopComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/lures/LureCard.h"
#include "screens/shop/NoCurrencyPopup.h"
#include "screens/shop/ShopCards.h"
#include "screens/shop/ShopWindow.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "screens/shop/previews/OfferPreviews.h"
#include "screens/shop/slots/CardShopSlots.h"
#include "screens/shop/slots/OfferItem.h"
#include "screens/shop/slots/OfferShopSlot.h"
#include "ui/lists/AnchoringScrollRect.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/widgets/Buttons.h"

namespace vantel {

// The includes above also bring in the full definitions of classes that the shop's headers merely
// forward-declare, such as Button and Sprite for ShopWindow.h or Animator and CanvasGroup for
// ShopCards.h.
void RegisterShopComponents() {
    // A class added to the shop's components needs a place in one of these lists.
    ComponentTypes::Add<ShopWindow, ShopTabButton, NoCurrencyPopup, GeneralCard, BoosterCard>();
    ComponentTypes::Add<GeneralShopSlot, BoosterShopSlot, LureShopSlot, OfferShopSlot, ShopBottomInfo, OfferItem>();
    ComponentTypes::Add<OfferPreview, GeneralShopSlotPreview, LurePreview, BoosterPreview>();
    ComponentTypes::Add<BoosterPreviewCardItem, BoosterPreviewWeaponTokenInfo, CardsInsideBoosterAmount>();
}

}  // namespace vantel
