#pragma once

#include "ui/windows/Window.h"

namespace engine {
class Button;
}

namespace vantel {

/// Tells the player that a currency is short, and offers the way to the shop.
class NoCurrencyPopup : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/NoCurrencyPopup";

    bool IsFullscreen() const override { return false; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

    void Setup(bool showButton, bool isHard);

private:
    void OnStart() override;
    void ReturnButton();
    void GoToShopButtonAction();

    Ref<Button> backgroundButton, returnButton, goToShopButton;
    /// The picture and the words for each currency.
    Ref<SceneObject> softContent, hardContent;
    bool isHardCurrency = false;

    VANTEL_FIELDS(NoCurrencyPopup, Window, backgroundButton, returnButton, goToShopButton, softContent, hardContent);
    VANTEL_METHODS(NoCurrencyPopup, ReturnButton);
};

}  // namespace vantel
