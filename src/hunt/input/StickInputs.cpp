/*
 * Turns a finger's position into a stick reading, and moves the stick under the finger.
 * AnalogInput does the measuring, in its own local space; the other controls are touch areas that
 * pass events to it and differ in when they move it. Where an area moves the stick at once, it
 * does so before passing the event on, since the reading is taken from the stick's middle.
 */
#include "hunt/input/StickInputs.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/Canvases.h"
#include "meta/Common.h"

namespace vantel {
namespace {

constexpr float shortestReach = 0.01f;
constexpr float pressedGrowth = 0.05f;
constexpr float pressedGaugeScale = 1.1f;
/// Shares of the remaining way a second.
constexpr float knobSpeed = 10;
constexpr float towingSpeed = 5;

bool SticksReachBeyondTheirRim() {
    return meta::Content().minigame.improvedMultiAnimalGameplay;
}

float LongestReading() {
    return SticksReachBeyondTheirRim() ? 2 : 1;
}

Vec2 LocalPoint(const Component& element, const PointerEvent& event) {
    return Canvases::ScreenToLocal(element.Host(), event.position).value_or(Vec2(0));
}

}  // namespace

float AnalogInput::FullDeflection() const {
    // The floor keeps the division in GetInputVector away from zero when the range or the scale is
    // 0.
    return std::max(shortestReach, range * Host().WorldScale().x);
}

Vec2 AnalogInput::GetInputVector() const {
    return ClampLength(pointer / FullDeflection(), LongestReading());
}

void AnalogInput::OnPointerDown(const PointerEvent& event) {
    pressed = true;
    OnDrag(event);
}

void AnalogInput::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    // The reading drops to 0 at once, while the knob glides back in OnFrame.
    pointer = Vec2(0);
}

void AnalogInput::OnDrag(const PointerEvent& event) {
    // With a deflection of 100 and a longest reading of 2, the finger counts up to 200 from the
    // middle.
    pointer = ClampLength(LocalPoint(*this, event), FullDeflection() * LongestReading());
}

void AnalogInput::OnFrame() {
    // Fades from opaque to clear and back in two seconds.
    gaugeSpriteGlow->SetColor(Color::White().WithAlpha(1 - PingPong(static_cast<float>(Time::Now()), 1)));
    Host().SetLocalScale(pressed ? Vec3(Vec2(baseScale.x + pressedGrowth), baseScale.z) : baseScale);
    gaugeAnimator->SetLocalScale(Vec3(Vec2(pressed ? pressedGaugeScale : 1), 1));
    centralImage->SetAnchoredPosition(
        Lerp(centralImage->AnchoredPosition(), pointer, Time::UnscaledDelta() * knobSpeed));
}

std::optional<Vec3> InnerAnalogInput::PlaceInTow(const PointerEvent& event) const {
    const SceneObject& stick = innerAnalog->Host();
    const Vec2 toFinger = LocalPoint(*this, event) - Vec2(stick.LocalPosition());
    // How far the finger is past the rim. For a stick 200 wide at scale 1 and a finger 130 to the
    // right, it is 30, and moving the stick by 30 puts its rim under the finger.
    const float overhang = glm::length(toFinger) - RectTransform::Of(stick)->Width() * stick.LocalScale().x / 2;
    if (overhang <= 0) return std::nullopt;
    return stick.LocalPosition() + Vec3(Normalized(toFinger) * overhang, 0);
}

void DynamicAnalogInput::OnPointerDown(const PointerEvent& event) {
    innerAnalog->OnPointerDown(event);
    OnDrag(event);
}

void DynamicAnalogInput::OnPointerUp(const PointerEvent& event) {
    innerAnalog->OnPointerUp(event);
    targetPos = basePos;
}

void DynamicAnalogInput::OnDrag(const PointerEvent& event) {
    // A finger within the rim leaves the old target standing.
    targetPos = PlaceInTow(event).value_or(targetPos);
    innerAnalog->OnDrag(event);
}

void DynamicAnalogInput::OnFrame() {
    if (SticksReachBeyondTheirRim()) return;
    SceneObject& stick = innerAnalog->Host();
    stick.SetLocalPosition(Lerp(stick.LocalPosition(), targetPos, Time::UnscaledDelta() * towingSpeed));
}

void HiddenAnalogInput::OnPointerDown(const PointerEvent& event) {
    SetActive(innerAnalog, true);
    // Placed first, so that the touch starts at the stick's middle and reads about 0.
    innerAnalog->Host().SetLocalPosition(Vec3(LocalPoint(*this, event), 0));
    innerAnalog->OnPointerDown(event);
}

void HiddenAnalogInput::OnPointerUp(const PointerEvent& event) {
    innerAnalog->OnPointerUp(event);
    SetActive(innerAnalog, false);
}

void HiddenDynamicAnalogInput::OnDrag(const PointerEvent& event) {
    if (const auto place = PlaceInTow(event)) innerAnalog->Host().SetLocalPosition(*place);
    innerAnalog->OnDrag(event);
}

}  // namespace vantel
