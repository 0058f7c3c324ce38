#pragma once

#include "ui/windows/TopBar.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vantel {

class AnimatedAmountDisplayer;
class Localizer;
class ProfileProgressBar;

/// The full top bar: the way back, the title, the player with level and experience, and both balances.
class TopBarProfile : public TopBar {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/TopBarProfile";

    void SetTittle(const std::string& nameLocalizerId) override;
    void ButtonsInteractable(bool isActive) override;

    /// Experience gained during the pause is shown when it ends.
    void PauseExpAnimation();
    void ResumeExpAnimation();

    /// Where experience flies to.
    Ref<SceneObject> xpIcon;

private:
    void OnStart() override;
    void OnEnable() override;
    void AddListeners() override;
    void ShowPlayer();
    void CountExperience();

    Ref<AnimatedAmountDisplayer> softCurrency;
    Ref<AnimatedAmountDisplayer> hardCurrency;
    Ref<AnimatedAmountDisplayer> currentXp;
    Ref<AnimatedAmountDisplayer> nextXp;
    Ref<Text> playerName;
    Ref<Image> avatar;
    Ref<Text> level;
    Ref<Localizer> windowName;
    Ref<Button> softButton;
    Ref<Button> hardButton;
    Ref<Button> playerProfileButton;
    Ref<ProfileProgressBar> profileProgressBar;
    bool pauseExpAnimation = false;

    VANTEL_FIELDS(TopBarProfile, TopBar, xpIcon, softCurrency, hardCurrency, currentXp, nextXp, playerName, avatar,
                  level, windowName, softButton, hardButton, playerProfileButton, profileProgressBar);
};

}  // namespace vantel
