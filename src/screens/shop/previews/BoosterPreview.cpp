/*
 * Fills the pop-up that lists what a booster may hold. The Setup that takes an offer lets the base
 * class store it, reads the booster from the first entry of the reward and prices the buy button.
 * The other Setup takes a model directly and skips the base class, so no offer is stored and no
 * purchase is hooked up. Both go through SetBooster, which fills the cards, currencies and tokens
 * and then decides about the heading they share.
 */
#include "screens/shop/previews/BoosterPreview.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "screens/shop/OfferContents.h"
#include "screens/shop/ShopCards.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

/// Hides the text's whole line for an empty range.
bool ShowRange(Text& text, const Range& range) {
    const bool hasAny = range.min > 0 || range.max > 0;
    // The parent is switched rather than the text, so whatever else stands in the line goes with
    // it.
    text.Host().Parent()->SetActive(hasAny);
    // A range of 5 to 5 reads "x 5", and one of 5 to 10 reads "5 - 10".
    text.SetText(range.min == range.max ? fmt::format("x {}", range.min)
                                        : fmt::format("{} - {}", range.min, range.max));
    return hasAny;
}

}  // namespace

void BoosterPreviewCardItem::SetAmount(int amount) {
    Host().SetActive(amount > 0);
    amountDisplayer->SetAmount(amount);
}

void BoosterPreviewWeaponTokenInfo::Setup(const WeaponTokenState& token, const Range& range) {
    icon->SetEntry(token.SmallIcon());
    displayName->SetText(token.NameId());
    // Equal ends are written out here, unlike in ShowRange: 3 to 3 reads "3 - 3".
    amountText->SetText(fmt::format("{} - {}", range.min, range.max));
}

void CardsInsideBoosterAmount::SetCount(int count) {
    Host().SetActive(count != 0);
    text->SetText(std::to_string(count));
}

Ref<BoosterPreview> BoosterPreview::ShowContents(std::shared_ptr<BoosterModel> booster) {
    const auto preview = Manager::m.windowManager->Push<BoosterPreview>();
    preview->Setup(std::move(booster), false);
    return preview;
}

void BoosterPreview::Setup(ShopManager::Offer offer, BuyPlace place) {
    // Has to come first, because the next lines read info, which this call sets. The offer itself
    // is moved from afterwards.
    ShopPreview::Setup(std::move(offer), place);
    SetBooster(*RequireBooster(FirstEntry(info->Reward().boosters())));
    SetBuyButtonInfo();
}

void BoosterPreview::Setup(std::shared_ptr<BoosterModel> boosterModel, bool showBuyButton) {
    if (!boosterModel) throw std::invalid_argument("there is no booster to preview");
    SetBooster(*boosterModel);
    // With the base Setup skipped, info stays empty and canExpire stays false, so the frame check
    // never asks a missing offer for its end.
    SetActive(buyButton, showBuyButton);
}

void BoosterPreview::SetupCta(const std::string& headerLingrove, const std::string& descriptionLingrove,
                              std::vector<std::string> parameters) {
    ctaHeader->SetText(headerLingrove);
    ctaDescription->SetText(descriptionLingrove, std::move(parameters));
    ctaContainer->SetActive(true);
    StartRoutine(LayOutOnce());
}

Routine BoosterPreview::LayOutOnce() {
    // The group is on only until the next frame: it gets one pass to arrange the panel just
    // switched on, then stops working on the layout.
    layoutGroup->SetEnabled(true);
    co_await NextFrame{};
    layoutGroup->SetEnabled(false);
}

void BoosterPreview::SetBooster(const BoosterModel& model) {
    title->SetText(model.NameLingroveId());
    boosterCard->Setup(model.IconAssetBundle(), false);
    cardsAmount->SetAmount(model.TotalCards());
    // Each result is kept in its own variable before they are combined. Chained directly with ||,
    // the first true would skip the later calls and leave their lines unfilled.
    const bool hasCards = SetCardsInfo(model);
    const bool hasCurrency = SetCurrencyInfo(model);
    const bool hasTokens = SetWeaponTokensInfo(model);
    guaranteedText->SetActive(hasCards || hasCurrency || hasTokens);
}

bool BoosterPreview::SetCardsInfo(const BoosterModel& model) {
    bool hasAny = false;
    // A rarity outside this list is neither shown nor counted for the heading.
    for (const auto& [rarity, line] : {std::pair(Rarity::LEGENDARY, legendAmount),
                                       {Rarity::COMMON, commonAmount},
                                       {Rarity::RARE, rareAmount},
                                       {Rarity::EPIC, epicAmount},
                                       {Rarity::MYTHIC, mythicAmount}}) {
        const int guaranteed = GetValueOrDefault(model.GuaranteedRarietes(), rarity);
        line->SetAmount(guaranteed);
        hasAny = hasAny || guaranteed > 0;
    }
    cardsInfo->SetActive(hasAny);
    return hasAny;
}

bool BoosterPreview::SetCurrencyInfo(const BoosterModel& model) {
    const bool hasSoft = ShowRange(*sCurrencyAmount, model.SoftCurrency());
    const bool hasHard = ShowRange(*hCurrencyAmount, model.HardCurrency());
    return hasSoft || hasHard;
}

bool BoosterPreview::SetWeaponTokensInfo(const BoosterModel& model) {
    // Lines are only added here, never removed, so a second SetBooster on the same preview would
    // add to the first one's lines.
    for (const auto& [id, range] : model.WeaponTokens()) {
        const auto token = RequireToken(id);
        TemplateManager::CreateFromTemplate<BoosterPreviewWeaponTokenInfo>(rightPanelTransform)->Setup(*token, range);
    }
    return !model.WeaponTokens().empty();
}

}  // namespace vantel
