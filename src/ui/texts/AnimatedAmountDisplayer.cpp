/*
 * Draws a number that moves from `previousValue` to `amount` over a given time. The setters fix
 * the two ends, and StartAnimation launches Count, which redraws once a frame through Refresh.
 * `skipAnim` is a request that Count uses up, whether it is already running or starts later.
 */
#include "ui/texts/AnimatedAmountDisplayer.h"

#include "core/audio/AudioComponent.h"

namespace vantel {
namespace {

constexpr int countingClip = 0;
constexpr int endClip = 1;

}  // namespace

void AnimatedAmountDisplayer::SetAmount(float value) {
    // Comes first, or OnCreate would later replace the new amount with `initialValue`.
    Initialize();
    // Repeating an amount keeps the start: after 10, 25 and 25 again, the count still runs from
    // 10.
    if (value != amount) previousValue = std::exchange(amount, value);
}

void AnimatedAmountDisplayer::SetImmediate(float value) {
    initialized = true;
    previousValue = amount = value;
    Refresh();
}

void AnimatedAmountDisplayer::SetInitialAndTarget(float from, float to) {
    if (skipAnim) return;
    initialized = true;
    previousValue = from;
    amount = to;
    Refresh(from, 0);
}

void AnimatedAmountDisplayer::StartAnimation(float length) {
    if (IsActiveAndEnabled()) {
        counting.Stop();
        counting = StartRoutine(Count(length));
    } else if (dontAnimIfDisable) {
        Refresh();
    } else {
        onAwakeAnimationLength = length;
    }
}

void AnimatedAmountDisplayer::SetImmediateAndSkipAnim(float value) {
    SetImmediate(value);
    skipAnim = true;
    StopCountingSound();
}

void AnimatedAmountDisplayer::Refresh(float from, float lerp) {
    // From 10 to 20, a lerp of 0.25 shows 12.5. From 1 on the amount itself is shown, so a late
    // frame cannot overshoot it.
    const float shown = lerp >= 1 ? amount : Lerp(from, amount, lerp);
    hasDrawn = true;
    ShowValue(shown);
    ValueChange(shown);
}

void AnimatedAmountDisplayer::Initialize() {
    if (!std::exchange(initialized, true)) previousValue = amount = initialValue;
}

void AnimatedAmountDisplayer::OnCreate() {
    Initialize();
    if (!dontUpdateOnAwake && !hasDrawn) Refresh(previousValue, 0);
}

void AnimatedAmountDisplayer::OnEnable() {
    if (const auto length = std::exchange(onAwakeAnimationLength, std::nullopt)) StartAnimation(*length);
}

void AnimatedAmountDisplayer::OnDisable() {
    StopCountingSound();
    if (!dontUpdateOnAwake) SetImmediate(amount);
}

Routine AnimatedAmountDisplayer::Count(float length) {
    const auto audio = GetComponent<AudioComponent>();
    StopCountingSound();
    if (audio && !skipAnim) audio->PlayAudio(countingClip);

    const float start = previousValue;
    if (length <= 0) Refresh();
    // Time begins one frame below zero, so the first drawing shows the start. With frames of 0.1
    // and a length of 0.25, the lerps are 0, 0.4, 0.8 and 1.2, and the last shows the amount.
    for (float time = -Time::Delta(); length > 0 && time < length && !skipAnim;) {
        time += Time::Delta();
        Refresh(start, time / length);
        co_await NextFrame{};
    }
    // The skip has already drawn its value and stopped the sound, so clearing the flag is all that
    // remains.
    if (std::exchange(skipAnim, false)) co_return;

    StopCountingSound();
    if (audio && audio->ClipCount() > endClip) audio->PlayAudio(endClip);
    EndAnim();
}

void AnimatedAmountDisplayer::StopCountingSound() const {
    if (const auto audio = GetComponent<AudioComponent>()) audio->StopAudio(countingClip);
}

}  // namespace vantel
