#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/canvas/Anchors.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class CanvasElement;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class LayoutFitter;
class LayoutGroup;
class Mask;
class RectMask;
class LayoutElement;

enum class RectEdge { Left, Right, Top, Bottom };

/// The rectangle of an interface object, held to its parent's by anchors. x runs right and y up; the object's position
/// is that of the pivot, and moving the object moves the rectangle. Every change shows at once, down the whole tree,
/// also on inactive objects and in templates. A new one fills its parent.
class RectTransform final : public Component {
public:
    /// The canvas components on the same object, enabled or not.
    struct Parts {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        GraphicRaycaster* raycaster = nullptr;
        Mask* mask = nullptr;
        RectMask* rectMask = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        LayoutElement* layoutElement = nullptr;
        std::vector<LayoutFitter*> fitters;
        std::vector<CanvasElement*> elements;
    };

    /// The object's rectangle, or null; quicker than `GetComponent`.
    static RectTransform* Of(const SceneObject& object);
    /// The parent object's rectangle, if it has one.
    Ref<RectTransform> ParentRect() const;

    /// In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    float Width() const { return rect.Width(); }
    float Height() const { return rect.Height(); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around this rectangle, in another object's space.
    Rect BoundsIn(const SceneObject& space) const;

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vec2 min, Vec2 max);

    /// A fraction of this rectangle. Changing it keeps the anchored position, and so shifts the rectangle.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);

    /// The size less the distance between the anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The real size, whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan().Size()); }
    void SetSize(RectAxis axis, float size);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Fills the parent.
    void Stretch();
    /// Anchors one axis to an edge of the parent, at that distance from it and with that size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// Whether a template or the game has given this axis a size. Layout groups keep such a size, and choose any other.
    bool HasOwnSize(RectAxis axis) const { return ownSize[axis]; }
    /// For layouts: these two leave `HasOwnSize` as it is. `offset` runs right from the parent's left edge, or down
    /// from its top edge.
    void DriveSize(RectAxis axis, float size);
    void DrivePlace(RectAxis axis, float offset, float size);

    const Parts& GetParts() const;

    void OnFieldsChanged() override { Refresh(); }

private:
    /// What the template said. All of it is applied anew with each attribute, so that their order does not matter.
    struct Written {
        Rect anchors{Vec2(0.5f), Vec2(0.5f)};
        std::array<std::optional<float>, 2> size;
        std::optional<Vec2> pivot;
        Vec2 offset{0};
        Padding margin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;
    bool ReadAttribute(std::string_view name, const ValueSource& value) override;
    void OnCloned(const Component& original, const CloneMap& map) override;

    void ApplyWritten();
    /// The anchors in the parent's space.
    Rect AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Refresh();

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};

    Written written;
    std::array<bool, 2> ownSize{};
    Rect rect{Vec2(0), Vec2(0)};
    /// The local position that belongs to `anchoredPosition`, and the parent it was worked out for.
    Vec2 placedAt{0};
    Ref<SceneObject> placedIn;

    mutable Parts parts;
    mutable std::size_t scannedCount = 0;
    mutable Lifetime scannedLast;

    VANTEL_FIELDS(RectTransform, Component, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
};

/// A component that works on its object's rectangle.
class CanvasElement : public Component {
public:
    /// The object is given a rectangle if it has none.
    RectTransform& Rectangle() const;

protected:
    /// The rectangle has another size or pivot. Also runs on inactive objects and inside templates.
    virtual void OnRectChanged() {}

private:
    friend class RectTransform;

    mutable Ref<RectTransform> rectangle;
};

}  // namespace engine
