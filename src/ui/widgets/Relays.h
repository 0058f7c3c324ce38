#pragma once

#include <string>

#include "core/Vantel.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace engine {
class Animator;
}

namespace vantel {

/// Hands the animation event `Trigger(argument)` on to whoever listens.
class AnimationEventDispather : public Component {
public:
    /// The event's argument, and the number that it is, if it is one.
    struct Parameters {
        std::string stringParameter;
        int intParameter = 0;
        float floatParameter = 0;
    };

    void Trigger(std::string_view argument);

    Event<const Parameters&> onAnimationTriggered;

    VANTEL_FIELDS(AnimationEventDispather, Component);
    VANTEL_METHODS(AnimationEventDispather, Trigger);
};

/// Keeps its animator's float "AspectRatio" at the screen's width over its height.
class AspectRatioAnimator : public Component {
    void OnCreate() override;
    void OnFrame() override;

    Ref<Animator> animator;

    VANTEL_FIELDS(AspectRatioAnimator, Component);
};

/// Opens the links of its object's text when they are tapped.
class HyperlinkController : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    VANTEL_FIELDS(HyperlinkController, Component);
};

}  // namespace vantel
