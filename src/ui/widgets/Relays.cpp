/*
 * Passes on animation events, the screen's proportions and taps on links, each through a small
 * component of its own.
 */
#include "ui/widgets/Relays.h"

#include "core/util/Links.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/system/Screen.h"

namespace vantel {

void AnimationEventDispather::Trigger(std::string_view argument) {
    // "2.5" arrives as the text, 2 and 2.5; a text that is no number gives 0 for both numbers.
    const double number = TryParseDouble(argument).value_or(0);
    onAnimationTriggered({std::string(argument), TruncateToInt(number), static_cast<float>(number)});
}

void AspectRatioAnimator::OnCreate() {
    animator = GetComponent<Animator>();
}

void AspectRatioAnimator::OnFrame() {
    animator->SetFloat("AspectRatio", Screen::Size().x / Screen::Size().y);
}

void HyperlinkController::OnCreate() {
    // Without this the text would receive no taps.
    GetComponent<Text>()->SetRaycastTarget(true);
}

void HyperlinkController::OnPointerClick(const PointerEvent& event) {
    const auto address = GetComponent<Text>()->LinkAt(event.position);
    if (address) OpenLink(*address);
}

}  // namespace vantel
