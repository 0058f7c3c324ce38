#pragma once

#include <vector>

#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class DuelState;
class LureCard;
class LureModel;
class Timer;

/// A weight bonus and a chance bonus, each shown unless it is 0.
class ActiveBonuses : public Component {
public:
    void Setup(float weightBonus, float chanceBonus);

private:
    /// May be absent.
    Ref<SceneObject> container;
    Ref<SceneObject> weightContainer, chanceContainer;
    Ref<AmountDisplayer> weightAmount, chanceAmount;

    VANTEL_FIELDS(ActiveBonuses, Component, container, weightContainer, weightAmount, chanceContainer, chanceAmount);
};

/// A lure card that can be picked.
class LureDuelCard : public Component {
public:
    void Setup(std::shared_ptr<LureModel> lureModel, Callback<Ref<LureDuelCard>> onLureSelected);

    const std::shared_ptr<LureModel>& Lure() const;
    bool Selected() const { return selected; }
    void SetSelected(bool value);

private:
    Ref<Button> button;
    Ref<LureCard> lureCard;
    Ref<ActiveBonuses> bonuses;
    Ref<Animator> animator;
    bool selected = false;

    VANTEL_FIELDS(LureDuelCard, Component, button, lureCard, bonuses, animator);
};

/// The pick phase: the player has one tap to choose the animal that they bring into the duel.
class SelectDuelAnimalWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Duels/SelectLureWindow";

    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON; }

    void Setup(std::shared_ptr<DuelState> state);

private:
    /// A window that covers this one ends its routine.
    void OnEnable() override;
    void OnLureSelected(Ref<LureDuelCard> card);
    Routine EndPicking();

    Ref<Animator> animator;
    Ref<Timer> timer;
    std::vector<Ref<LureDuelCard>> lureCards;

    std::shared_ptr<DuelState> duel;
    bool isPickingFinished = false;
    bool hasOpenedDuel = false;

    VANTEL_FIELDS(SelectDuelAnimalWindow, Window, animator, timer, lureCards);
};

}  // namespace vantel
