#pragma once

#include <string>

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "ui/texts/Localizer.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;

/// The face of a button: a caption, a currency's icon and a price. Each shows once it is set.
class ButtonBase : public Component {
public:
    template <class... Parameters>
        requires(!(std::same_as<Parameters, AssetBundleEntry> || ...))
    void SetText(const std::string& localizerId, const Parameters&... parameters) {
        mainText->SetText(localizerId, parameters...);
        mainText->Host().SetActive(true);
    }
    void SetText(const AssetBundleEntry& icon, float amount);
    void SetText(const std::string& localizerId, const AssetBundleEntry& icon, float amount);
    void SetPriceAmount(float amount);
    /// Hides all three.
    void TurnOffButton();

    Ref<Localizer> mainText;
    Ref<AssetBundleImage> buttonImage;
    Ref<AmountDisplayer> priceAmountDisplayer;

    VANTEL_FIELDS(ButtonBase, Component, mainText, buttonImage, priceAmountDisplayer);
};

/// A button with two lines of text, for its screen to fill.
class BuyWithCurrencyButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> textMain;
    Ref<Text> textLower;

    VANTEL_FIELDS(BuyWithCurrencyButton, Component, button, textMain, textLower);
};

/// A button and its text, for its screen to fill.
class SimpleButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> text;

    VANTEL_FIELDS(SimpleButton, Component, button, text);
};

/// A toggle and its text, for its screen to fill.
class SimpleToggle : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Text> text;

    VANTEL_FIELDS(SimpleToggle, Component, toggle, text);
};

}  // namespace vantel
