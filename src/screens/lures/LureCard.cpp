/*
 * Draws a lure's card from its model: the rarity theme, then portrait, names and level, then
 * progress and the event marks. A model change redraws the whole card, while the two manager
 * signals refresh the marks alone. Highlight and glow are animator flags that callers switch, and
 * a redraw leaves them as they are.
 */
#include "screens/lures/LureCard.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "meta/championships/ChampionshipManager.h"
#include "meta/events/EventsManager.h"
#include "meta/world/AnimalModel.h"
#include "meta/world/LocationModel.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

void ShowIfAny(Image& image, const std::shared_ptr<Sprite>& sprite) {
    image.SetSprite(sprite);
    // An absent sprite hides the whole object, so no empty image is left in the card.
    image.Host().SetActive(sprite != nullptr);
}

float ShareOwned(int owned, int needed) {
    // Guards the division. With nothing needed, one owned card fills the bar and none leaves it
    // empty. Otherwise 3 of 12 gives 0.25, and a surplus such as 15 of 12 gives 1.25, which is not
    // capped here.
    if (needed <= 0) return owned > 0 ? 1 : 0;
    return static_cast<float>(owned) / static_cast<float>(needed);
}

}  // namespace

void LureCard::ShowHighlight(bool shown) {
    animator->SetBool("ShowHighlight", shown);
}

void LureCard::ShowGlow(bool shown) {
    animator->SetBool("ShowGlow", shown);
}

void LureCard::OnModelChanged() {
    if (!model) return;
    const AnimalModel& animal = *model->Animal();
    DrawRarity(animal.Rarity());
    if (glowingCard) glowingCard->SetActive(false);
    portrait->ClearIfChanged(animal.CardIcon());
    portrait->SetEntry(animal.CardIcon());
    animalName->SetText(animal.Name());
    locationName->SetText(animal.Location()->TranslationId());
    level->SetAmount(model->Level());
    DrawProgress();

    Manager::m.eventsManager->onEventLuteCardsChange.AddOnce(this, &LureCard::CheckLureIndicators);
    Manager::m.championshipManager->newChampionshipsStart.AddOnce(this, &LureCard::CheckLureIndicators);
    CheckLureIndicators();
}

void LureCard::DrawRarity(Rarity rarity) {
    // The lookup needs an entry, so the themes must cover every rarity that an animal can have.
    const RarityTheme& theme = rarietes.at(rarity);
    if (theme.rarityTitle.empty()) {
        rarityLabel->SetText(GetLocalizerId(rarity));
    } else {
        rarityLabel->SetTextDontTranslate(theme.rarityTitle);
    }
    rarityLabel->SetTextColor(theme.rarityTextColor);
    backgroundGradient->SetSprite(theme.backgroundGradient);
    levelBackground->SetSprite(theme.levelBackground);
    frame->SetSprite(theme.frame);
    legendaryElement->SetActive(rarity == Rarity::LEGENDARY);
    ShowIfAny(*topLines, theme.topLines);
    ShowIfAny(*bottomLines, theme.bottomLines);
}

void LureCard::DrawProgress() {
    // This copy is what IsLureLocked() returns, so callers see the state of the last redraw.
    isLureLocked = model->IsLureLocked();
    if (lockedCard) lockedCard->SetActive(isLureLocked);
    amount->SetText(fmt::format("{} / {}", model->Amount(), model->NextLevel()));
    SetActive(amount, true);
    completedMark->SetActive(false);

    const bool canUpgrade = model->IsUpgradeAvailable();
    fullBar->SetActive(canUpgrade);
    readyToUpgradeMark->SetActive(canUpgrade);
    SetActive(filledBar, !canUpgrade);
    filledBar->SetFillAmount(ShareOwned(model->Amount(), model->NextLevel()));
    if (!notification) return;
    // The badge needs both an upgrade and the owner's leave, which is off by default. Changing
    // canShowIndicator shows no effect until the next redraw.
    notification->SetActive(canUpgrade && canShowIndicator);
    notification->GetComponentInChildren<Text>()->SetText(std::to_string(model->UpgradesAvailable()));
}

void LureCard::CheckLureIndicators() {
    // Callers and manager signals can come here directly, so a model is not a given.
    if (!model) return;
    const bool inChampionship = Manager::m.championshipManager->IsChampionshipAnimal(*model->Animal());
    const bool inEvent = Manager::m.eventsManager->IsEventAnimal(model->PreyId());
    indicators->SetActive(inChampionship || inEvent);
    championshipIndicator->SetActive(inChampionship);
    eventIndicator->SetActive(inEvent);
}

}  // namespace vantel
