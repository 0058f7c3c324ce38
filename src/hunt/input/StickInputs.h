#pragma once

#include "engine/canvas/Image.h"
#include "hunt/input/MinigameInput.h"

namespace vantel {

/// The on-screen stick.
class AnalogInput final : public HeldInput, public DragHandler {
public:
    Vec2 GetInputVector() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnPrepareDrag(const PointerEvent& /*event*/) override { return true; }
    void OnDrag(const PointerEvent& event) override;

    /// How far the finger is from the middle at a reading of 1, in the stick's own units.
    float FullDeflection() const;

private:
    void OnCreate() override { baseScale = Host().LocalScale(); }
    void OnFrame() override;

    /// The knob.
    Ref<RectTransform> centralImage;
    /// The reach, before it is multiplied by the stick's scale in the world.
    float range = 0;
    /// Grows under the finger.
    Ref<SceneObject> gaugeAnimator;
    Ref<Image> gaugeSpriteGlow;

    Vec2 pointer{0};
    Vec3 baseScale{1};

    VANTEL_FIELDS(AnalogInput, HeldInput, centralImage, range, gaugeAnimator, gaugeSpriteGlow);
};

/// Base of the touch areas that hand the finger to a stick inside them.
class InnerAnalogInput : public MinigameInput, public DragHandler {
public:
    Vec2 GetInputVector() const override { return innerAnalog->GetInputVector(); }
    bool IsInputPressed() const override { return innerAnalog->IsInputPressed(); }
    bool OnPrepareDrag(const PointerEvent& /*event*/) override { return true; }
    void OnDrag(const PointerEvent& event) override { innerAnalog->OnDrag(event); }

protected:
    /// Where the stick must be for a finger beyond its rim to be on it; nothing for a finger within.
    std::optional<Vec3> PlaceInTow(const PointerEvent& event) const;

    Ref<AnalogInput> innerAnalog;

    VANTEL_FIELDS(InnerAnalogInput, MinigameInput, innerAnalog);
};

/// A stick that drifts after the finger, and back when it is let go.
class DynamicAnalogInput final : public InnerAnalogInput {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnStart() override { basePos = targetPos = innerAnalog->Host().LocalPosition(); }
    void OnFrame() override;

    Vec3 basePos{0};
    Vec3 targetPos{0};

    VANTEL_FIELDS(DynamicAnalogInput, InnerAnalogInput);
};

/// A stick that appears wherever the finger comes down.
class HiddenAnalogInput : public InnerAnalogInput {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    VANTEL_FIELDS(HiddenAnalogInput, InnerAnalogInput);
};

/// The same, and the finger drags it along by its rim.
class HiddenDynamicAnalogInput final : public HiddenAnalogInput {
public:
    void OnDrag(const PointerEvent& event) override;

    VANTEL_FIELDS(HiddenDynamicAnalogInput, HiddenAnalogInput);
};

}  // namespace vantel
