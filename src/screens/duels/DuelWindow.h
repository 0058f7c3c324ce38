#pragma once

#include <optional>

#include "core/state/ModelListener.h"
#include "core/util/Counter.h"
#include "meta/world/LureModel.h"
#include "ui/widgets/Relays.h"
#include "ui/windows/Window.h"

namespace engine {
class Button;
}

namespace vantel {

class BuffSelector;
class DuelPlayerPanel;
class DuelState;
class Localizer;
class LureCard;
class OpponentStateReporter;
class Timer;

/// A running duel, between the player's hunts: the scores, the countdown, and the two lures to choose from.
class DuelWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Duels/DuelWindow";

    ESortLayer SortLayer() const override { return ESortLayer::BELOW_MAIN; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    WindowKind Kind() const override { return WindowKind::Duel; }

    void Setup(std::shared_ptr<DuelState> state);

private:
    void OnFrame() override;
    void OnFreeze() override { duelContainer->SetActive(false); }
    void OnUnfreeze() override { duelContainer->SetActive(true); }

    void ShowLures();
    void OnCurrentLureChanged();
    /// Locks what a swap, a forfeit or the result forbids, and frees the rest.
    void RefreshButtons();

    void OnHuntButton();
    void OnSwapLureButton();
    void OnLureSwapEvent(const AnimationEventDispather::Parameters& parameters);
    void OnUpgradeLureButton();
    void OnForfeitButton();
    void OnForfeitConfirmed();
    void OnDuelResultUpdated();

    Ref<DuelPlayerPanel> playerPanel, opponentPanel;
    Ref<OpponentStateReporter> opponentStateReporter;
    Ref<Timer> timer;
    /// The countdown again, small, for while a hunt's display covers the rest: the hunt is drawn over this window.
    Ref<Timer> coveredTimer;
    Ref<Animator> coveredTimerAnimator;
    /// Beneath it once the time is up: whether the hunt under way still counts, or the duel is over.
    Ref<SceneObject> coveredTimeUp;
    Ref<Localizer> coveredTimeUpText;
    Ref<BuffSelector> buffSelector;
    Ref<Animator> lureCardSwapAnimator, timerAnimator;
    Ref<AnimationEventDispather> lureCardSwapEventListener;
    Ref<LureCard> currentLure, otherLure;
    Ref<Button> huntButton, forfeitButton, swapLureButton, upgradeLureButton;
    /// How long before the end the countdown begins to throb.
    float animateTimerSeconds = 10;
    Ref<SceneObject> duelContainer;

    std::shared_ptr<DuelState> duel;
    std::shared_ptr<LureModel> currentLureModel, otherLureModel;
    ModelListener<LureModel> currentLureListener;
    /// A swap lasts until both the server and the animation are through with it.
    std::optional<Counter> lureEquipCounter;
    bool hasForfeited = false;
    bool isFinished = false;

    VANTEL_FIELDS(DuelWindow, Window, playerPanel, opponentPanel, opponentStateReporter, timer, coveredTimer,
                  coveredTimerAnimator, coveredTimeUp, coveredTimeUpText, buffSelector, lureCardSwapAnimator,
                  lureCardSwapEventListener, timerAnimator, currentLure, otherLure, huntButton, forfeitButton,
                  swapLureButton, upgradeLureButton, animateTimerSeconds, duelContainer);
};

/// Asks before a duel is given up, and closes by itself when the duel ends meanwhile.
class SurrenderPopup : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Duels/SurrenderPopup";

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::INHERIT; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

    void Setup(std::shared_ptr<DuelState> state, Callback<> onForfeitButton);

private:
    void Close();
    void OnDuelResultUpdated();

    Ref<Button> blend, concedeButton, returnButton;
    std::shared_ptr<DuelState> duel;

    VANTEL_FIELDS(SurrenderPopup, Window, blend, concedeButton, returnButton);
};

}  // namespace vantel
