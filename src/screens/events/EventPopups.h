/*
 * Declares two popups that keep their own copy of a reward pack until the player presses a button.
 * Each gets its data in one call to Setup, and the private handler behind its button, Claim or
 * Back, works from what Setup stored. The reward window also holds the event state and one
 * threshold, because claiming changes that threshold; the solo end window takes plain values
 * instead.
 */
#pragma once

#include <memory>

#include "messages/Messages.h"
#include "screens/rewards/RewardWindowBase.h"

namespace engine {
class Button;
}

namespace vantel {

class EventRewardLine;
class EventState;
class EventThresholdState;
class Localizer;

/// Announces that a threshold of an event has been reached, and hands over its reward.
class EventRewardWindow : public RewardWindowBase {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventRewardWindow";

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    void Setup(std::shared_ptr<EventState> eventState, std::shared_ptr<EventThresholdState> reached,
               const GrantedItemPackInfo& pack);

private:
    void Claim();

    Ref<Localizer> eventName;
    Ref<EventRewardLine> eventRewardLine;
    Ref<Button> claimButton;
    Ref<SceneObject> noRewardText;
    Ref<AssetBundleImage> eventImage;

    /// Held because the event may have ended, and its thresholds find their neighbours through it.
    std::shared_ptr<EventState> event;
    // Shared with the caller of Setup and not copied, so that other holders see the change that
    // Claim makes. Null until Setup, so Claim must not run earlier.
    std::shared_ptr<EventThresholdState> threshold;
    GrantedItemPackInfo reward;

    // Event, threshold and reward are left out of this list, as Setup fills them.
    VANTEL_FIELDS(EventRewardWindow, RewardWindowBase, eventName, eventRewardLine, claimButton, noRewardText,
                  eventImage);
};

/// Announces the end of an event without a ranking.
class EventSoloEndWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventSoloEndWindow";

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    void Setup(const AssetBundleEntry& rewardBanner, const std::string& name, const GrantedItemPackInfo& pack,
               int scoreAmount);

private:
    void Back();

    Ref<AssetBundleImage> image;
    Ref<Localizer> eventName;
    Ref<AmountDisplayer> score;
    Ref<Button> backButton;

    // Kept for Back, which decides by its contents whether a reward is shown.
    GrantedItemPackInfo reward;

    VANTEL_FIELDS(EventSoloEndWindow, Window, image, eventName, score, backButton);
};

}  // namespace vantel
