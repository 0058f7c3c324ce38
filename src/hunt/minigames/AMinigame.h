#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hunt/HuntEvents.h"
#include "hunt/minigames/OrganHitInfo.h"

namespace vantel {

class AGameHUD;
class AGameplayFlow;
class Animal;
struct MinigameContentModel;

/// How much of a bar that much damage fills. Without hit points any damage fills it, and none still adds nothing.
constexpr float ShareOfHitPoints(float damage, float hitPoints) {
    if (damage == 0) return 0;
    return hitPoints == 0 ? 1 : damage / hitPoints;
}

/// The skill game between the zoom and the shot. It is enabled while it runs, and ends with a success flag and a combo.
class AMinigame : public Component, public MinigameEvents {
public:
    static constexpr std::string_view matchNumberKey = "ftue_minigame_index";

    /// How many minigames were won on this device.
    static int MinigameNumber();
    /// Whether the current binding's minigame is still teaching itself.
    static bool IsTutorial();
    virtual bool IsInTutorial() const;

    /// How good the shot was, from 0 to 1.
    virtual float ComboPercent() const { return 0; }
    /// A minigame overrides the one of the flow that it is made for.
    virtual void StartMinigame(Ref<AGameHUD> /*hud*/, Ref<Animal> /*animal*/) {}
    virtual void StartMinigame(Ref<AGameHUD> /*hud*/, std::vector<Ref<Animal>> /*animals*/) {}

    /// Ends the minigame and its routines at normal speed, and counts a success.
    void FireOnMinigameFinished(bool isSuccess);
    /// Ends the minigame as lost without a shot, keeping why: the id of a text.
    void FireOnLoss(std::string reasonId);
    /// The verdict on the shot that ended the last minigame, for the summary; none where the player did not aim one.
    static const std::optional<OrganHitInfo>& LastShot() { return lastShot; }
    /// The combo of the last minigame that was won by holding, not by an aimed shot, for the summary; none otherwise.
    static std::optional<float> LastHold() { return lastHold; }
    /// Why the last minigame was lost, for the failed window: the id of a text; empty where nobody said.
    static const std::string& LossReason() { return lossReason; }

protected:
    static const MinigameContentModel& Tuning();
    static AGameplayFlow& Flow();
    /// The test aid of debug builds that fills the progress.
    static bool IsFillKeyPressed();
    /// Slows the game, and keeps the fixed steps at their real pace.
    static void SetTimeScale(float scale);
    static void SetZoom(float factor);

    float FillProgress() const { return fillProgress; }
    /// Clamped to 0..1, and announced.
    void SetFillProgress(float value, bool isInComboZone = false);
    /// Moves the fill by that share of the way, and the rest of it once that is shorter than `snapDistance`.
    void EaseFillTowards(float target, float share, float snapDistance);
    /// Ends the minigame with an aimed shot, won if it hit.
    void FireOnShot(const OrganHitInfo& shot);
    /// Ends the minigame as won by holding it through, keeping its combo.
    void FireOnHeldThrough();

private:
    static inline std::optional<OrganHitInfo> lastShot;
    static inline std::optional<float> lastHold;
    static inline std::string lossReason;

    float fillProgress = 0;

    VANTEL_FIELDS(AMinigame, Component);
};

}  // namespace vantel
