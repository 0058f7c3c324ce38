/*
 * Fills the caption, icon and price of a button and switches each part's object on after its
 * content is set, so TurnOffButton hides a part only until its next setter runs. Parts that a
 * SetText overload is not given stay as they are.
 */
#include "ui/widgets/Buttons.h"

#include "core/assets/AssetBundleImage.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {

void ButtonBase::SetText(const AssetBundleEntry& icon, float amount) {
    buttonImage->SetEntry(icon);
    SetPriceAmount(amount);
    buttonImage->Host().SetActive(true);
}

void ButtonBase::SetText(const std::string& localizerId, const AssetBundleEntry& icon, float amount) {
    SetText(localizerId);
    SetText(icon, amount);
}

void ButtonBase::SetPriceAmount(float amount) {
    priceAmountDisplayer->SetAmount(amount);
    priceAmountDisplayer->Host().SetActive(true);
}

void ButtonBase::TurnOffButton() {
    mainText->Host().SetActive(false);
    buttonImage->Host().SetActive(false);
    priceAmountDisplayer->Host().SetActive(false);
}

}  // namespace vantel
