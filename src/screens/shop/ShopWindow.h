#pragma once

#include "engine/math/Color.h"
#include "meta/shop/ShopManager.h"
#include "ui/windows/Window.h"

namespace engine {
class Button;
class Image;
class LayoutElement;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AnchoringScrollRect;
class Localizer;
class VirtualElement;
class VirtualElementGroup;

/// The tab of one category of offers.
class ShopTabButton : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/ShopTabButton";

    void Setup(const std::string& tabId, Callback<> onClick);
    const std::string& LinkLingroveId() const { return linkLingroveId; }
    void SetActive(bool active);

private:
    std::shared_ptr<Sprite> activeSprite, deactiveImage;
    Color textActiveColor, textDeactiveColor;
    float activeWidth = 0, activeHeight = 0, deactiveWidth = 0, deactiveHeight = 0;
    Ref<Button> button;
    Ref<Localizer> nameLocalizer;
    Ref<Text> text;
    Ref<Image> image;
    Ref<LayoutElement> layoutElement;
    std::string linkLingroveId;

    VANTEL_FIELDS(ShopTabButton, Component, activeSprite, deactiveImage, textActiveColor, textDeactiveColor,
                  activeWidth, activeHeight, deactiveWidth, deactiveHeight, button, nameLocalizer, text, image,
                  layoutElement);
};

/// Lists every offer that the server sells, with a tab for each category.
class ShopWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/ShopWindow";

    // A tab's id is a text id: this prefix and the server's category.
    static constexpr const char* LINGROVE_PREFIX = "shop_category_";
    static constexpr const char* SHOP_SOFT_LINGROVE = "shop_category_SOFT_CURRENCY";
    static constexpr const char* SHOP_HARD_LINGROVE = "shop_category_HARD_CURRENCY";
    static constexpr const char* SHOP_BUFF_LINGROVE = "shop_category_BUFFS";
    static constexpr const char* SHOP_BOOSTER_LINGROVE = "shop_category_BOOSTERS";
    static constexpr const char* SHOP_LURE_LINGROVE = "shop_category_LURES";
    static constexpr const char* SHOP_TOKEN_LINGROVE = "shop_category_TOKENS";

    /// Scrolls to the tab if the shop is on top, and else opens the shop there.
    static void PushOrGoToTab(const std::string& linkLingroveId = {});

    WindowKind Kind() const override { return WindowKind::Shop; }

    void Setup(const std::string& linkLingroveId = {});
    void RefreshShopOffers();
    /// Before the offers have arrived, the jump waits for them.
    void GoToElement(const std::string& lockId, bool instant);
    void BlockScroll(bool isBlock);
    void RemoveElement(Ref<VirtualElement> element);

private:
    struct TabMapping {
        Ref<VirtualElement> element;
        std::string tabId;
    };

    void OnEnable() override { RestartExpiryWait(); }
    void FillCardsSlots(const ShopManager::Offers& list);
    void MapToTab(const ShopItemInfoState& offer, Ref<VirtualElement> element);
    void AddTab(const std::string& id);
    void SetCurrentTab(const std::string& id);
    void OnScrollPositionChanged();
    void RestartExpiryWait();

    Ref<VirtualElementGroup> shopSlotsGroup;
    Ref<AnchoringScrollRect> scroll;
    /// The reading line: the slot nearest to it chooses the tab.
    Ref<SceneObject> anchor;
    Ref<SceneObject> tabsContainer;
    Ref<SceneObject> separator;

    std::vector<Ref<ShopTabButton>> tabs;
    /// One for each slot, in the list's order.
    std::vector<TabMapping> tabsElements;
    ShopManager::Offers currentShopItems;
    Callback<> goToElement;
    RoutineHandle expiryWait;
    MessageListener<NewShopItemAvailableNotice> newShopItemAvailableNotice;

    VANTEL_FIELDS(ShopWindow, Window, shopSlotsGroup, scroll, anchor, tabsContainer, separator);
};

}  // namespace vantel
