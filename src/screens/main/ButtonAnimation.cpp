/*
 * Plays a press as two tweens on one object: down to 0.9 while held, then up to 1.2 and back to 1
 * on release. A flag ties the halves together.
 */
#include "screens/main/ButtonAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"

namespace vantel {
namespace {

constexpr float pressedScale = 0.9f;
constexpr float bounceScale = 1.2f;
constexpr float stepSeconds = 0.1f;

}  // namespace

void ButtonAnimation::OnCreate() {
    button = GetComponent<Button>();
    if (!root) root = &Host();
}

bool ButtonAnimation::Answers() const {
    // An object without a Button always answers.
    return !button || (button->Interactable() && CanvasGroup::AllowsInteraction(Host()));
}

void ButtonAnimation::OnPointerDown(const PointerEvent& /*event*/) {
    if (!Answers()) return;
    isPress = true;
    sequence.Kill();
    sequence = Tween::Scale(root, pressedScale, stepSeconds);
}

void ButtonAnimation::Release() {
    // Pointer up and pointer exit both land here, and the flag lets just the first bounce.
    if (!isPress || !Answers()) return;
    isPress = false;
    sequence.Kill();
    sequence = Tween::Sequence()
                   .Append(Tween::Scale(root, bounceScale, stepSeconds))
                   .Append(Tween::Scale(root, 1.f, stepSeconds));
}

}  // namespace vantel
