#pragma once

#include <optional>

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "ui/texts/Localizer.h"

namespace vantel {

class AnimalModel;
class BuffModel;
class WeaponTraitState;

/// An icon with a label, for a buff or a trait that acts in this hunt.
class BuffTraitDisplay final : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/BuffTraitGameHUD";

    void Setup(AssetBundleEntry entry, std::string label) const;

private:
    Ref<AssetBundleImage> icon;
    Ref<Text> text;

    VANTEL_FIELDS(BuffTraitDisplay, Component, icon, text);
};

/// What every hunt's display has: the prey and its sonar, the buttons to swap it, give up and skip, and the buffs.
class GameHUDCommon final : public Component {
public:
    void ShowStartHuntUI(const AnimalModel* animal);
    /// During a reroll the range waits for the next `ShowStartHuntUI`. A maximum of 0 hides the sonar.
    void SetSonar(int minPoints, int maxPoints, const AnimalModel* animal);
    /// Asks the player to look at an animal.
    void ShowSonarCTA();
    void HideSonar() const { sonarContainer->SetActive(false); }
    /// Its name, rarity and icon; nothing for none.
    void ShowAnimal(const AnimalModel* animal) const;
    void HideAnimal() const { animalContainer->SetActive(false); }
    void SetParentVisibility(bool visible) { parentUIVisible = visible; }
    void HideReturnButton() const;
    void HideNextAnimalButton() const;

    Event<> onNextAnimalButtonClicked;

private:
    using Buffs = std::vector<std::shared_ptr<BuffModel>>;

    void OnCreate() override;
    void CreateBuffDisplays();
    void CreateTraitDisplays();
    void OnBuffsReduced(const Buffs& activeBuffs);

    void ShowPendingSonar();
    void ActivateSonar(bool active, bool hasData) const;
    /// The choice to swap the prey or give up.
    void OfferChoice(bool offered);
    void OnNextAnimalButton();
    void OnReturnButton();
    void OnSkipBulletCam();
    void OnMinigameFinished(bool isSuccess);

    Ref<SceneObject> sonarContainer;
    Ref<Animator> sonarAnimator;
    Ref<Text> sonarPointsRange;
    Ref<SceneObject> sonarCTA;
    Ref<SceneObject> sonarDataContainer;
    /// Holds the next two.
    Ref<SceneObject> animalContainer;
    Ref<AssetBundleImage> sonarIcon;
    Ref<Localizer> animalName;
    Ref<Localizer> animalRarity;
    Ref<Button> skipBulletCam;
    Ref<Button> nextAnimalButton;
    Ref<Button> returnButton;
    Ref<Animator> buffTraitsAnimator;
    Ref<SceneObject> traitsContainer;
    Ref<SceneObject> buffsContainer;

    std::optional<std::pair<int, int>> sonarData;
    bool showSonar = true;
    bool parentUIVisible = false;
    OrderedMap<std::shared_ptr<BuffModel>, Ref<BuffTraitDisplay>> buffDisplays;
    OrderedMap<std::shared_ptr<WeaponTraitState>, Ref<BuffTraitDisplay>> traitDisplays;

    VANTEL_FIELDS(GameHUDCommon, Component, sonarContainer, sonarAnimator, sonarPointsRange, sonarCTA,
                  sonarDataContainer, animalContainer, sonarIcon, animalName, animalRarity, skipBulletCam,
                  nextAnimalButton, returnButton, buffTraitsAnimator, traitsContainer, buffsContainer);
};

/// Shows an animal's name, and its rarity in that rarity's colour.
void ShowNameAndRarity(const AnimalModel& animal, Localizer& name, Localizer& rarity);

}  // namespace vantel
