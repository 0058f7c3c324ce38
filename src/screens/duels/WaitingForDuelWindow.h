#pragma once

#include "meta/duels/DuelManager.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AudioComponent;
class LocationThumbnail;
class PlayerInfo;

/// Waits in the queue, then presents the two players and their location, and leads on into the duel.
class WaitingForDuelWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Duels/WaitingForDuelWindow";

    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON; }
    WindowKind Kind() const override { return WindowKind::DuelWaiting; }

    /// Joins the queue.
    void Setup(JoinDuelPlace joinDuelPlace, const std::shared_ptr<EventTaskState>& taskState = nullptr);

private:
    void OnDestroy() override;
    void LeaveMatchmaking();
    void OnMatchmakingLeft();
    void OnDuelStarted(std::shared_ptr<DuelState> found);
    void LoadLocationEvent();
    void OnAnimationEnd();

    Ref<PlayerInfo> playerInfo, opponentInfo;
    Ref<LocationThumbnail> locationInfo;
    Ref<Button> leaveMatchmakingButton;
    Ref<Animator> animator;
    Ref<AudioComponent> audioComponent;

    /// Null until an opponent is found.
    std::shared_ptr<DuelState> duel;

    VANTEL_FIELDS(WaitingForDuelWindow, Window, playerInfo, opponentInfo, locationInfo, leaveMatchmakingButton,
                  animator, audioComponent);
    VANTEL_METHODS(WaitingForDuelWindow, LoadLocationEvent, OnAnimationEnd);
};

}  // namespace vantel
