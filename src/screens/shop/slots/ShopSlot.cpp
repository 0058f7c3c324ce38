/*
 * Runs a slot from its filling to the flight of its card into a preview and back. Setup stores the
 * offer, clears what the last one left, fills the card and the bottom strip, and listens for
 * purchases. A tap blocks the slot and the list's scrolling, creates the preview and sends the
 * card to it. Closing sends the card home, and UnlockScroll then lifts both blocks.
 */
#include "screens/shop/slots/ShopSlot.h"

#include "core/util/ExtensionMethods.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/controls/Button.h"
#include "screens/shop/OfferContents.h"
#include "screens/shop/ShopWindow.h"
#include "ui/texts/Timer.h"
#include "ui/widgets/Buttons.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

// The card grows to this size on its way to the preview and shrinks back to 1 on its return.
constexpr float previewScale = 1.2f;

Ref<ShopWindow> OpenShop() {
    return Manager::m.windowManager->GetWindow<ShopWindow>();
}

void BlockScroll(bool isBlock) {
    // Slots can also stand outside the shop window, where there is no list to hold still.
    if (const auto shop = OpenShop()) shop->BlockScroll(isBlock);
}

}  // namespace

void ShopBottomInfo::FillBottom(const ShopItemInfoState& info, bool refreshTime) {
    SetActive(blackButton, true);
    ShowPrice(blackButton, info.Price());
    FillRibbon(info, refreshTime);
    ShowLimit(*amountText, *amount, info.Limit());
}

void ShopBottomInfo::FillRibbon(const ShopItemInfoState& info, bool refreshTime) {
    const auto tags = info.Tags();
    const int secondsLeft = info.SecondsUntilEnd();
    // A tag takes the countdown's place: with a tag and 90 seconds left only the tag shows, with
    // no tag the time shows, and with neither the whole ribbon goes.
    ribbon->SetActive(!tags.empty() || secondsLeft > 0);
    tag->Host().Parent()->SetActive(!tags.empty());
    time->Host().Parent()->SetActive(tags.empty());
    if (!tags.empty()) tag->SetText(TagTextId(tags.front()));
    // Runs even behind a tag, because its end is what removes the slot. After a purchase
    // refreshTime is false, and the running countdown goes on undisturbed.
    if (secondsLeft > 0 && refreshTime) time->SetTimeInSeconds(secondsLeft);
}

void ShopBottomInfo::DeactiveBottom() {
    ribbon->SetActive(false);
    blackButton->TurnOffButton();
    SetActive(blackButton, false);
    amountText->SetActive(false);
}

Ref<ShopSlot> ShopSlot::FindTemplate(const ShopItemInfoState& offer) {
    // The name is the server's, and is only ever compared with those of the built-in templates.
    const Ref<SceneObject> root = Templates::Load("Gui/Elements/Shop/" + offer.Layout().shop_template());
    return root ? root->GetComponent<ShopSlot>() : nullptr;
}

void ShopSlot::Setup(ShopManager::Offer offer) {
    // The exchange gives back the previous offer, so Reset is skipped when the same one is set
    // again. For a new offer it clears removeElementAction, which therefore has to be assigned
    // after Setup.
    if (std::exchange(info, std::move(offer)) != info) Reset();
    try {
        button->SetOnClick(this, &ShopSlot::OpenPreview);
        FillCard();
        if (shopBottomInfo && info->Limit() != 0) shopBottomInfo->FillBottom(*info, true);
        if (shopBottomInfo && info->Limit() == 0) shopBottomInfo->DeactiveBottom();
        Manager::m.shopManager->buyItemWithId.AddOnce(this, &ShopSlot::ItemBought);
    } catch (const std::exception& failure) {
        info->isWrongModel = true;
        Log::Error("Something wrong with shop offer {}: {}", info->Id(), failure.what());
        // With the shop open, one broken offer is logged and marked while the rest of the list can
        // go on. Elsewhere the caller gets the exception.
        if (!OpenShop()) throw;
    }
}

void ShopSlot::Reset() {
    removeElementAction = {};
    // A slot without the strip has no timer to prepare here; the bundle's slot uses its own.
    if (!shopBottomInfo) return;
    shopBottomInfo->time->Stop();
    shopBottomInfo->time->EndTimeAction.AddOnce(this, &ShopSlot::RemoveElement);
}

void ShopSlot::RemoveElement() {
    // The action is taken out before it runs, so it cannot run twice, and it may set this slot up
    // anew without having its new action wiped afterwards.
    std::exchange(removeElementAction, {})();
}

void ShopSlot::ItemBought(const std::string& itemId) {
    // The event reports purchases by id, so those of other offers have to be passed over.
    if (itemId != info->Id()) return;
    if (info->Limit() == 0) {
        EndLimit();
    } else {
        RefreshView(false);
    }
}

void ShopSlot::RefreshView(bool refreshTime) {
    if (shopBottomInfo) shopBottomInfo->FillBottom(*info, refreshTime);
}

void ShopSlot::OpenPreview() {
    if (isSlotBlock || info->Limit() == 0) return;
    isSlotBlock = true;
    // Without a preview no card flies back, so nothing else would lift the block.
    if (!ActionOnOpenPreview()) UnlockScroll();
}

Ref<ShopPreview> ShopSlot::ActionOnOpenPreview() {
    // In a list that only draws it above its neighbours; in a layout group it would change places.
    if (OpenShop()) Host().SetAsLastSibling();
    BlockScroll(true);
    const Ref<ShopPreview> preview = ShopPreview::Create(info->Layout().popup_template());
    if (!preview) return {};
    // Connected before Setup, so that a preview that fails there and is closed still sends the
    // card back and frees the slot.
    preview->ClosePreviewAction.Add(this, &ShopSlot::ClosePreview);
    ShowPreviewAnim(preview);
    try {
        preview->Setup(info, buyPlace);
    } catch (const std::exception&) {
        preview->ClosePreview();
        throw;
    }
    return preview;
}

void ShopSlot::ShowPreviewAnim(Ref<ShopPreview> preview) {
    // Read while the card is at rest: isSlotBlock keeps a second opening from storing a point in
    // mid-flight as its home.
    lastLocalPosition = Vec2(cardPosition->LocalPosition());
    const auto onArrived = [preview] {
        preview->ShowPreview();
        // Scrolling is free while the preview is open, and is blocked again for the flight back.
        BlockScroll(false);
    };
    flight = Tween::Sequence()
                 .Append(Tween::Move(cardPosition, preview->cardPosition->Position(), SHOW_ANIMATION_SPEED))
                 .Join(Tween::Scale(cardPosition, previewScale, SHOW_ANIMATION_SPEED))
                 .OnComplete({preview, onArrived});
}

void ShopSlot::ClosePreview() {
    BlockScroll(true);
    // A preview may close before the card arrives. Left running, the first flight would pull
    // against the way back and then show the preview that is closing.
    flight.Kill();
    flight = Tween::Sequence()
                 .Append(Tween::LocalMove(cardPosition, Vec3(lastLocalPosition, 0), HIDE_ANIMATION_SPEED))
                 .Join(Tween::Scale(cardPosition, 1, HIDE_ANIMATION_SPEED))
                 .OnComplete({this, &ShopSlot::UnlockScroll});
}

void ShopSlot::UnlockScroll() {
    isSlotBlock = false;
    BlockScroll(false);
}

}  // namespace vantel
