/*
 * Helpers that look up what an offer contains and write its price and limit into widgets. The
 * Require functions turn a missing booster or token into an exception, so callers can use the
 * result without a null check.
 */
#include "screens/shop/OfferContents.h"

#include "core/assets/SpriteManager.h"
#include "core/util/ExtensionMethods.h"
#include "messages/WireEnums.h"
#include "meta/rewards/RewardManager.h"
#include "meta/shop/ShopManager.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/widgets/Buttons.h"

namespace vantel {

std::shared_ptr<BoosterModel> RequireBooster(const std::string& id) {
    auto booster = Manager::m.rewardManager->GetBoosterModel(id);
    if (!booster) throw std::out_of_range(fmt::format("unknown booster \"{}\"", id));
    return booster;
}

std::shared_ptr<WeaponTokenState> RequireToken(const std::string& id) {
    auto token = WeaponTokenState::GetState(id);
    if (!token) throw std::out_of_range(fmt::format("unknown weapon token \"{}\"", id));
    return token;
}

std::string TagTextId(ShopItemInfo::ShopItemTag tag) {
    return "ShopItemTag_" + MemberName(tag);
}

void ShowPrice(Ref<ButtonBase> button, const PriceInfo& price, int units) {
    button->TurnOffButton();
    if (!price.in_app_price().empty()) {
        // The store's text arrives through this callback, and mainText is activated only then. The
        // units argument plays no part in a store price.
        const auto show = [button](const std::string& text) {
            button->mainText->SetTextDontTranslate(text);
            SetActive(button->mainText, true);
        };
        Manager::m.shopManager->SetProductPriceAndCurrency(price.in_app_price(), {button, show});
    } else if (price.hc_price() > 0 || price.sc_price() > 0) {
        // Hard currency wins if both prices are set.
        const bool isHard = price.hc_price() > 0;
        // Widened to 64 bits before multiplying, so the product cannot overflow an int. A price of
        // 150 for 3 units gives 450.
        const int64_t total = int64_t{isHard ? price.hc_price() : price.sc_price()} * units;
        button->SetText(Manager::m.spriteManager->GetCurrencySprite(isHard ? HC : SC, false),
                        static_cast<float>(total));
    } else {
        button->SetText("shop_free_item");
    }
}

void ShowLimit(SceneObject& holder, AmountDisplayer& amount, int limit) {
    // A limit of 0 or less hides the holder.
    holder.SetActive(limit > 0);
    amount.SetAmount(limit);
}

}  // namespace vantel
