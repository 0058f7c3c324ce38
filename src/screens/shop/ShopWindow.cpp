/*
 * Turns the server's offers into a scrolling list of slots and keeps the tabs in step with it.
 * RefreshShopOffers requests the offers and FillCardsSlots rebuilds the list, recording in
 * tabsElements which tab each slot belongs to. Tab clicks use that record to find a slot to scroll
 * to, and scrolling uses it to find the tab to light. The list is requested again on a server
 * notice and when the soonest offer ends.
 */
#include "screens/shop/ShopWindow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "screens/shop/slots/ShopSlot.h"
#include "ui/lists/AnchorConstraint.h"
#include "ui/lists/AnchoringScrollRect.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void ShopTabButton::Setup(const std::string& tabId, Callback<> onClick) {
    linkLingroveId = tabId;
    nameLocalizer->SetText(tabId);
    button->SetOnClick(this, std::move(onClick));
}

void ShopTabButton::SetActive(bool active) {
    image->SetSprite(active ? activeSprite : deactiveImage);
    text->SetColor(active ? textActiveColor : textDeactiveColor);
    layoutElement->SetPreferredWidth(active ? activeWidth : deactiveWidth);
    layoutElement->SetPreferredHeight(active ? activeHeight : deactiveHeight);
    // The active tab cannot be clicked again.
    button->SetInteractable(!active);
}

void ShopWindow::PushOrGoToTab(const std::string& linkLingroveId) {
    WindowManager& windows = *Manager::m.windowManager;
    if (const auto shop = windows.GetCurrentWindow().As<ShopWindow>()) {
        shop->GoToElement(linkLingroveId, false);
    } else {
        windows.Push<ShopWindow>()->Setup(linkLingroveId);
    }
}

void ShopWindow::Setup(const std::string& linkLingroveId) {
    // Emptied so that FillCardsSlots does not take the first list for one already shown.
    currentShopItems.clear();
    RefreshShopOffers();
    newShopItemAvailableNotice = {this, &ShopWindow::RefreshShopOffers};
    scroll->onValueChanged.AddOnce(this, &ShopWindow::OnScrollPositionChanged);
    GoToElement(linkLingroveId, true);
}

void ShopWindow::RefreshShopOffers() {
    Manager::m.shopManager->GetShopOffers({this, &ShopWindow::FillCardsSlots});
}

void ShopWindow::FillCardsSlots(const ShopManager::Offers& list) {
    // The same ids in the same order leave the slots and the scroll position untouched.
    if (std::ranges::equal(list, currentShopItems, {}, &ShopItemInfoState::Id, &ShopItemInfoState::Id)) return;
    shopSlotsGroup->Clear();
    tabsElements.clear();
    currentShopItems = list;
    RestartExpiryWait();

    for (const ShopManager::Offer& offer : list) {
        if (const auto slotTemplate = ShopSlot::FindTemplate(*offer))
            MapToTab(*offer, shopSlotsGroup->AddSingleWithSetupable(slotTemplate, offer));
        // Separators get no entry in tabsElements, so they never decide a tab.
        if (offer->Separated())
            shopSlotsGroup->AddSingleWithData(separator, offer)->AddTag(VirtualElementAnchorConstraint::ignoreTag);
    }
    shopSlotsGroup->NotifyElementListChanged(false);

    // Walks a copy, because RemoveElement erases from tabsElements.
    for (const TabMapping& mapping : std::vector(tabsElements)) {
        const Ref<VirtualElement> element = mapping.element;
        const auto slot = element->Object()->GetComponent<ShopSlot>();
        if (slot->IsWrongModel()) {
            RemoveElement(element);
        } else {
            slot->SetRemoveElementAction({element, [this, element] { RemoveElement(element); }});
        }
    }
    // Moved out before it runs: GoToElement resets goToElement first, which would otherwise
    // destroy the callback and the lockId it is using. If there are still no slots, the jump is
    // stored again.
    std::exchange(goToElement, {})();
}

void ShopWindow::MapToTab(const ShopItemInfoState& offer, Ref<VirtualElement> element) {
    std::string tabId;
    if (!offer.Category().empty()) {
        tabId = LINGROVE_PREFIX + offer.Category();
        if (std::ranges::none_of(tabs, [&](const auto& tab) { return tab->LinkLingroveId() == tabId; })) AddTab(tabId);
    } else if (!tabsElements.empty()) {
        // An offer without a category joins the tab of the slot before it; at the top of the list
        // its tab id stays empty.
        tabId = tabsElements.back().tabId;
    }
    tabsElements.push_back({element, std::move(tabId)});
}

void ShopWindow::AddTab(const std::string& id) {
    const auto tab = TemplateManager::CreateFromTemplate<ShopTabButton>(tabsContainer);
    tab->Setup(id, {this, [this, id] { GoToElement(id, false); }});
    // Only the first tab created starts out active. Tabs outlive a refill, so MapToTab adds just
    // the missing ones.
    tab->SetActive(tabs.empty());
    tabs.push_back(tab);
}

void ShopWindow::RemoveElement(Ref<VirtualElement> element) {
    std::erase_if(tabsElements, [&](const TabMapping& mapping) { return mapping.element == element; });
    shopSlotsGroup->RemoveVirtualElement(element);
    shopSlotsGroup->Revalidate(false);
}

void ShopWindow::GoToElement(const std::string& lockId, bool instant) {
    // A newer jump replaces one still waiting.
    goToElement = {};
    if (lockId.empty()) return SetCurrentTab(lockId);
    if (tabsElements.empty()) {
        goToElement = {this, [this, lockId, instant] { GoToElement(lockId, instant); }};
        return;
    }
    const auto first = std::ranges::find(tabsElements, lockId, &TabMapping::tabId);
    // A tab without slots leaves the scroll position and the current tab unchanged.
    if (first == tabsElements.end()) return;
    const Ref<VirtualElement> element = first->element;
    scroll->GetComponent<VirtualElementAnchorConstraint>()->AfterInitialize(
        {this, [this, element, instant] { scroll->MoveToAnchor(element, instant); }});
    SetCurrentTab(lockId);
}

void ShopWindow::SetCurrentTab(const std::string& id) {
    // An empty id means the first tab. With no tabs the loop body never runs, so front() is not
    // reached.
    for (const auto& tab : tabs) tab->SetActive(id.empty() ? tab == tabs.front() : tab->LinkLingroveId() == id);
}

void ShopWindow::OnScrollPositionChanged() {
    // During a jump the tab is already set, and the slots passed on the way must not change it.
    if (scroll->IsAnchoring() || tabsElements.empty()) return;
    const auto distance = [this](const TabMapping& mapping) {
        return glm::distance(mapping.element->Object()->Position(), anchor->Position());
    };
    SetCurrentTab(std::ranges::min_element(tabsElements, {}, distance)->tabId);
}

void ShopWindow::BlockScroll(bool isBlock) {
    scroll->SetEnabled(!isBlock);
}

void ShopWindow::RestartExpiryWait() {
    expiryWait.Stop();
    std::optional<int> soonest;
    for (const ShopManager::Offer& offer : currentShopItems) {
        // Offers with 0 or fewer seconds left are skipped. With 0, 300 and 120 seconds, soonest
        // becomes 300, then 120.
        if (const int seconds = offer->SecondsUntilEnd(); seconds > 0)
            soonest = std::min(seconds, soonest.value_or(seconds));
    }
    // An inactive window starts no wait; OnEnable calls this again when it is enabled.
    if (soonest && IsActiveAndEnabled())
        expiryWait = DelayedAction(*this, {this, &ShopWindow::RefreshShopOffers}, static_cast<float>(*soonest), true);
}

}  // namespace vantel
