#pragma once

#include "ui/windows/Window.h"

namespace engine {
class Button;
}

namespace vantel {

class StaticIntro;

/// Plays the location's intro at the first start, and then begins the scripted hunt over itself.
class LocationStaticIntroWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/LocationStaticIntroWindow";

    /// The location's music and ambience keep silent for the intro; this brings them in.
    static void FadeInLocationAudio();
    /// The server pays for the intro hunt when the player gives consent; a player who does not get to play it still
    /// earns what it brings.
    static void CreditUnplayedIntro();

    LocationVisibility ShowLocation() const override { return LocationVisibility::ON; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    /// The splash screen has loaded the intro.
    void Setup();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnStartMinigameSignal();
    void Skip();

    /// Shown in debug builds only.
    Ref<Button> skipButton;
    Ref<StaticIntro> intro;
    int previousGamplayBindingId = 0;
    bool startGameplay = false;
    bool isSkip = false;

    VANTEL_FIELDS(LocationStaticIntroWindow, Window, skipButton);
};

}  // namespace vantel
