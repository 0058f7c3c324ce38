/*
 * Turns a press or drag along the track into a value, limits it to the range, and shows it by
 * moving the anchors of the fill and the handle. Changes from the pointer and from callers meet in
 * Set, which stays silent if the limited value is the one already held.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/Canvases.h"

namespace engine {

void Slider::SetRange(float lowest, float highest) {
    minValue = lowest;
    maxValue = highest;
    SetValue(value);
    // SetValue does nothing if the value stays, yet its share may differ: 5 is half of 0 to 10 but
    // a quarter of 0 to 20.
    OnFieldsChanged();
}

RectTransform& Slider::Track() const {
    const Ref<RectTransform> moving = handle ? handle : fill;
    return moving && moving->ParentRect() ? *moving->ParentRect() : Rectangle();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform& track = Track();
    const auto point = Canvases::ScreenToLocal(track.Host(), event.position);
    if (!point || !CanBeUsed()) return;
    const RectAxis axis = vertical ? Vertical : Horizontal;
    const Rect& rect = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min[axis], rect.max[axis], (*point)[axis])));
}

void Slider::OnFieldsChanged() {
    const auto along = [this](Vec2 anchor, float share) {
        anchor[vertical ? Vertical : Horizontal] = share;
        return anchor;
    };
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors(along(fill->AnchorMin(), 0), along(fill->AnchorMax(), share));
    if (handle) handle->SetAnchors(along(handle->AnchorMin(), share), along(handle->AnchorMax(), share));
}

void Slider::Set(float newValue, bool notify) {
    const float allowed = Clamp(wholeNumbers ? Round(newValue) : newValue, minValue, maxValue);
    if (std::exchange(value, allowed) == allowed) return;
    OnFieldsChanged();
    if (notify) onValueChanged(value);
}

}  // namespace engine
