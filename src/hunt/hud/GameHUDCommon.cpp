/*
 * Runs the sonar, the prey's details, the buttons and the buff displays that stand in a hunt's
 * display. At creation it wires the buttons and the minigame's events and builds the buff and
 * trait displays, which OnBuffsReduced later only switches on and off. A sonar range passes
 * through sonarData, and showSonar decides whether it is drawn at once or held until
 * ShowStartHuntUI. That call also opens the choice to swap or give up; the minigame's start, its
 * end or a swap closes it.
 */
#include "hunt/hud/GameHUDCommon.h"

#include "core/assets/SpriteManager.h"
#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"
#include "hunt/flows/BasicGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/AMinigame.h"
#include "meta/Common.h"
#include "meta/equipment/BuffManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/BackpackModel.h"

namespace vantel {
namespace {

// A reference and not a copy, so managers that are set later are seen through it too.
const ManagerReferences& m = Manager::m;

/// Nothing for the speed buff, which shows in the minigame itself.
std::optional<std::string> LabelOf(Buff kind) {
    switch (kind) {
        case Buff::CHANCE:
        case Buff::LUCK: return "100%";
        case Buff::WEIGHT: return "15%";
        case Buff::SONAR: return m.lingroveManager->GetLingrove("reward_buff_sonar_title");
        default: return std::nullopt;
    }
}

Ref<BuffTraitDisplay> CreateDisplay(Ref<SceneObject> container, AssetBundleEntry icon, std::string label) {
    const auto display = TemplateManager::CreateFromTemplate<BuffTraitDisplay>(container);
    display->Setup(std::move(icon), std::move(label));
    return display;
}

}  // namespace

void ShowNameAndRarity(const AnimalModel& animal, Localizer& name, Localizer& rarity) {
    name.SetId(animal.Name());
    // The enumerator's name doubles as the text id, so renaming a rarity changes which text is
    // looked up.
    rarity.SetId(std::string(EnumName(animal.Rarity())));
    rarity.SetTextColor(GetValueOrDefault(m.spriteManager->rarityColors, animal.Rarity()));
}

void BuffTraitDisplay::Setup(AssetBundleEntry entry, std::string label) const {
    icon->SetEntry(std::move(entry));
    text->SetText(std::move(label));
}

void GameHUDCommon::OnCreate() {
    nextAnimalButton->SetOnClick(this, &GameHUDCommon::OnNextAnimalButton);
    returnButton->SetOnClick(this, &GameHUDCommon::OnReturnButton);
    skipBulletCam->SetOnClick(this, &GameHUDCommon::OnSkipBulletCam);
    AMinigame::onMinigameActivation.Add(this, [this] { OfferChoice(false); });
    AMinigame::onMinigameFinished.Add(this, &GameHUDCommon::OnMinigameFinished);
    CreateBuffDisplays();
    CreateTraitDisplays();
    m.buffManager->onBuffsReduced.Add(this, &GameHUDCommon::OnBuffsReduced);
}

void GameHUDCommon::CreateBuffDisplays() {
    for (const auto& [name, buff] : meta::Backpack().Buffs()) {
        if (!buff->Equipped()) continue;
        // An equipped buff without a label gets no entry in the map, so OnBuffsReduced never meets
        // a null display for it.
        if (const auto label = LabelOf(buff->BuffType()))
            buffDisplays[buff] = CreateDisplay(buffsContainer, buff->IconSmall(), *label);
    }
}

void GameHUDCommon::CreateTraitDisplays() {
    const auto weapon = m.equipmentManager->CurrentWeaponState();
    if (!weapon) return;
    for (const auto& trait : weapon->weaponTraits) {
        // Traits are judged once, against the current lure's animal, not against the one that
        // ShowAnimal is given.
        if (trait->IsOwned() && trait->DoesAffectAnimal(*meta::Backpack().CurrentLure()->Animal()))
            traitDisplays[trait] = CreateDisplay(traitsContainer, trait->Icon(), trait->DisplayCurrentValue());
    }
}

void GameHUDCommon::OnBuffsReduced(const Buffs& activeBuffs) {
    std::vector<Buff> kinds;
    for (const auto& buff : activeBuffs) kinds.push_back(buff->BuffType());
    buffsContainer->SetActive(!kinds.empty());
    // Buffs that were not equipped at creation have no display here and gain none now.
    for (const auto& [buff, display] : buffDisplays) SetActive(display, buff->Equipped());

    bool hasTraits = false;
    for (const auto& [trait, display] : traitDisplays) {
        const bool matters = trait->DoesAffectBuffs(kinds);
        SetActive(display, matters);
        hasTraits |= matters;
    }
    traitsContainer->SetActive(hasTraits);
    if (hasTraits || !kinds.empty()) buffTraitsAnimator->SetTrigger("Show");
}

void GameHUDCommon::ShowStartHuntUI(const AnimalModel* animal) {
    showSonar = true;
    // Comes before the sonar, because ActivateSonar plays its fade only while parentUIVisible is
    // set.
    OfferChoice(true);
    ShowPendingSonar();
    ShowAnimal(animal);
}

void GameHUDCommon::SetSonar(int minPoints, int maxPoints, const AnimalModel* animal) {
    sonarData = {minPoints, maxPoints};
    // Only the range can wait: the animal below is shown at once, even during a reroll.
    if (showSonar) ShowPendingSonar();
    ShowAnimal(animal);
}

void GameHUDCommon::ShowPendingSonar() {
    if (!sonarData) return;
    // Taking the range out of sonarData makes each one show once; a later ShowStartHuntUI without
    // a new range leaves the sonar as it is.
    const auto [minPoints, maxPoints] = std::exchange(sonarData, std::nullopt).value();
    sonarPointsRange->SetText(Format("{0} - {1}", minPoints, maxPoints));
    ActivateSonar(maxPoints != 0, true);
}

void GameHUDCommon::ShowSonarCTA() {
    ActivateSonar(true, false);
}

void GameHUDCommon::ActivateSonar(bool active, bool hasData) const {
    // Has to be read before SetActive, after which the container would already count as active and
    // the fade would not play.
    const bool appears = active && !sonarContainer->IsActive();
    sonarContainer->SetActive(active);
    if (appears && parentUIVisible) sonarAnimator->SetTrigger("ChangeAlpha");
    sonarCTA->SetActive(!hasData);
    sonarDataContainer->SetActive(hasData);
}

void GameHUDCommon::ShowAnimal(const AnimalModel* animal) const {
    if (!animal) return;
    animalContainer->SetActive(true);
    sonarIcon->SetEntry(animal->SonarIcon());
    ShowNameAndRarity(*animal, *animalName, *animalRarity);
}

void GameHUDCommon::HideReturnButton() const {
    SetActive(returnButton, false);
}

void GameHUDCommon::HideNextAnimalButton() const {
    SetActive(nextAnimalButton, false);
}

void GameHUDCommon::OfferChoice(bool offered) {
    parentUIVisible = offered;
    nextAnimalButton->SetInteractable(offered);
    returnButton->SetInteractable(offered);
}

void GameHUDCommon::OnNextAnimalButton() {
    const Ref<BasicGameplayFlow> flow = m.huntingManager->Gameplay().As<BasicGameplayFlow>();
    if (!flow) return;
    flow->GoToNextAnimal();
    OfferChoice(false);
    // From here a range such as 3 to 7 is only stored, and a second one replaces it, until
    // ShowStartHuntUI sets the flag again.
    showSonar = false;
    onNextAnimalButtonClicked();
}

void GameHUDCommon::OnReturnButton() {
    m.huntingManager->Minigame()->FireOnLoss("hunt_failed_gave_up");
}

void GameHUDCommon::OnSkipBulletCam() {
    // Hidden on the first press, so one bullet flight is skipped once; the next successful finish
    // brings the button back.
    SetActive(skipBulletCam, false);
    m.huntingManager->Gameplay()->OnSkipBulletCam();
}

void GameHUDCommon::OnMinigameFinished(bool isSuccess) {
    OfferChoice(false);
    if (isSuccess) SetActive(skipBulletCam, true);
}

}  // namespace vantel
