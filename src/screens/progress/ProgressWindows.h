#pragma once

#include "messages/Messages.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class ChestUI;
class Localizer;
class LocationModel;
class LocationThumbnail;

/// Base of the pop-ups that take the whole screen, without a top bar, in front of the location.
class AnnouncementWindow : public Window {
public:
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON_IF_SETTINGS; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

protected:
    Ref<Animator> animator;

    VANTEL_FIELDS(AnnouncementWindow, Window, animator);
};

/// Celebrates a new level, and hands its reward to the reward pop-up.
class LevelUpWindow : public AnnouncementWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/LevelUpWindow";

    void Setup(const LevelUpInfo& info);

private:
    void Claim();
    Routine CloseOnceHidden();
    void AnimEventButtonShowAnimation();
    void AnimEventButtonShow();
    void AnimEventOpenChest();
    void AnimEventEndHide() { windowHide = true; }

    Ref<AmountDisplayer> level;
    /// What the level opens, or a plain greeting when it opens nothing.
    Ref<Localizer> caption;
    Ref<Button> claimButton;
    Ref<ChestUI> chest;
    LevelUpInfo levelUpInfo;
    bool windowHide = false;

    VANTEL_FIELDS(LevelUpWindow, AnnouncementWindow, level, caption, claimButton, chest);
    VANTEL_METHODS(LevelUpWindow, AnimEventButtonShowAnimation, AnimEventButtonShow, AnimEventOpenChest,
                   AnimEventEndHide);
};

/// Announces a location that the player may now travel to.
class LocationUnlockedWindow : public AnnouncementWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/LocationUnlockedWindow";

    void Setup(const std::shared_ptr<LocationModel>& location);

private:
    void HideWindow();
    void WindowHidden();

    Ref<LocationThumbnail> locationThumbnail;
    Ref<Button> claimButton;

    VANTEL_FIELDS(LocationUnlockedWindow, AnnouncementWindow, locationThumbnail, claimButton);
    VANTEL_METHODS(LocationUnlockedWindow, WindowHidden);
};

}  // namespace vantel
