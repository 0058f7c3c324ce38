#pragma once

#include "engine/canvas/controls/PointerEvent.h"
#include "screens/progress/ProgressWindows.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace vantel {

class Localizer;

/// One star of the rating. It answers to a finger that comes down on it or slides onto it.
class RateUsStar : public Component, public PressHandler, public HoverHandler {
public:
    void SetListener(Callback<> action) { onEnterAction = std::move(action); }
    void SetStar(bool isActive);

    void OnPointerDown(const PointerEvent& /*event*/) override { OnEnterEvent(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { OnEnterEvent(); }

private:
    void OnEnterEvent() { onEnterAction(); }

    Ref<Image> starImage;
    std::shared_ptr<Sprite> activeStar, deactivateStar;
    Callback<> onEnterAction;

    VANTEL_FIELDS(RateUsStar, Component, starImage, activeStar, deactivateStar);
};

/// Asks the player to rate the game, and tells the server what came of it.
class RateUsWindow : public AnnouncementWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/RateUsWindow";

    /// The new variant lights every star. In the old one the player chooses, and a low rating leads to the support
    /// form.
    void Setup(bool newRateUs);
    void SetRateButton(bool interactable);

private:
    void OnStarPressed(int index);
    void Rate(bool inStore);
    void Close(RateUsCloseType type);

    Ref<Button> closeButton, blendClose, rateUsButton;
    Ref<Localizer> mainText, bottomText;
    std::vector<Ref<RateUsStar>> stars;
    /// From 0.
    int currentStar = 0;

    VANTEL_FIELDS(RateUsWindow, AnnouncementWindow, closeButton, blendClose, rateUsButton, mainText, bottomText, stars);
};

}  // namespace vantel
