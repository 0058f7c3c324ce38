#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class RectTransform;
class Text;
}  // namespace engine

namespace vantel {

class Localizer;

/// Walks the player through the screen below it: each step frames one rectangle, darkens the rest and explains it.
class TutorialWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/TutorialWindow";

    struct TutorialStep {
        std::string translationTitleKey;
        std::string translationDescriptionKey;
        Ref<RectTransform> target;
        /// Screen pixels around the target.
        float paddingHorizontal = 0;
        float paddingVertical = 0;
    };

    /// Whether the tutorial of that key is still to be shown, and the content wants tutorials.
    static bool IsDue(std::string_view key);
    /// Where the text goes beside a target. Both, and the safe area's left and right, are in fractions of the screen.
    static Rect PlaceText(const Rect& target, float safeLeft, float safeRight);
    /// Where the centre of a box of that size goes in its room: on the screen and, where it can be, off the target.
    /// All of it in one unit, from the bottom left of the screen.
    static Vec2 PlaceBox(const Rect& room, const Rect& target, Vec2 size, Vec2 screen);

    bool IsFullscreen() const override { return false; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::TUTORIAL; }

    /// After the last step, 1 is stored under `key` in the preferences, `completion` runs and the window pops itself.
    void Setup(std::vector<TutorialStep> steps, std::string key, Callback<> completion = {});
    void EndTutorialStep();
    /// The hide animation ends in this.
    void OnAnimHide();

private:
    void OnLateFrame() override { FrameTarget(); }
    void SetNextTutorialStep();
    void FrameTarget() const;

    Ref<Button> nextStepButton;
    Ref<RectTransform> glow;
    /// Its material cuts the rectangle "_XYRange" out of the darkness.
    Ref<Graphic> mask;
    /// The room for the text, and the box in the middle of it.
    Ref<RectTransform> tutorialText;
    Ref<RectTransform> textBox;
    Ref<Localizer> title;
    Ref<Localizer> description;
    Ref<Text> tutorialProgress;
    Ref<Animator> animator;

    std::vector<TutorialStep> tutorialSteps;
    size_t currentTutorialStepIndex = 0;
    std::string tutorialKey;
    Callback<> onComplete;
    bool isHiding = false;

    VANTEL_FIELDS(TutorialWindow, Window, nextStepButton, glow, mask, tutorialText, textBox, title, description,
                  tutorialProgress, animator);
    VANTEL_METHODS(TutorialWindow, OnAnimHide);
};

}  // namespace vantel
